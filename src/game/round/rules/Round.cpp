/*
 * Plays one round on its cards: deals them, scatters boosters, draws balls and daubs cells.
 * Boosters are laid through Scatter, which takes random places from a list of empty cells. Taps,
 * star boosters and central caps all end in the private Cap, which returns the place, its booster
 * and the bingos scored. The cards are shared with the ball picker, which receives them when it is
 * built and at each draw.
 */
#include "game/round/rules/Round.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace App
{
namespace
{

std::vector<CardState> DealCards(const RoundPlan& plan)
{
    std::vector<CardState> cards;
    for (int card = 0; card < plan.cardsCount; ++card)
    {
        // A fixed game may hold fewer cards than the plan asks for. With one fixed card and a
        // cardsCount of 3, cards 1 and 2 are random.
        const bool isFixed = plan.predefinedGame && card < std::ssize(plan.predefinedGame->CardsNumbers);
        cards.push_back(isFixed ? CardState::FromNumbers(plan.predefinedGame->CardsNumbers[card])
                                : CardState::GenerateRandomCells());
    }
    return cards;
}

// Removes the chosen place from the caller's list, so that repeated calls on one list never give
// the same place twice.
std::optional<CellPlace> TakeAny(std::vector<CellPlace>& emptyCells)
{
    if (emptyCells.empty())
    {
        Engine::Console::Error("Have no empty cell for booster");
        return std::nullopt;
    }
    const auto chosen = emptyCells.begin() + Engine::Random::Global().Range(0, static_cast<int>(emptyCells.size()));
    const CellPlace place = *chosen;
    emptyCells.erase(chosen);
    return place;
}

/// Amounts come from outside, and no more than this can ever be laid.
int Bounded(int amount)
{
    // A negative amount becomes 0, which matters where the result is the size of a vector. The
    // upper limit is 4 * (25 + 1) = 104.
    return std::clamp(amount, 0, MAX_CARDS * (CardState::CELLS_COUNT + 1));
}

}

// The picker's constructor takes the dealt cards, so mCards has to stay declared before mBalls in
// the class.
Round::Round(const RoundPlan& plan) : mCards(DealCards(plan)), mBalls(plan, mCards)
{
    if (plan.row)
        DealCellBoosters(plan);
}

std::optional<int> Round::NextBall()
{
    if (!mBalls.HasCardNumbersLeft())
        return std::nullopt;
    return mBalls.Draw(mCards);
}

std::optional<Daub> Round::Press(CellPlace place)
{
    const CellState& cell = Cell(place);
    // CardState::Cap does not look whether the cell is daubed already. A second daub could clear
    // its mComplete mark or count its bingo booster again.
    if (cell.mCapped || !mBalls.IsDrawn(cell.mNumber))
        return std::nullopt;
    return Cap(place);
}

std::vector<CellPlace> Round::AvailableCells() const
{
    std::vector<CellPlace> available;
    for (int card = 0; card < CardsCount(); ++card)
    {
        for (int cell = 0; cell < CardState::CELLS_COUNT; ++cell)
        {
            // This is the same test as in Press, so each place listed can be pressed until it is
            // daubed.
            if (const CellState& state = Cell({card, cell}); !state.mCapped && mBalls.IsDrawn(state.mNumber))
                available.push_back({card, cell});
        }
    }
    return available;
}

bool Round::CheckBallCompleteOnCards(int ballNumber) const
{
    bool found = false;
    for (const CardState& card : mCards)
    {
        const auto cell = std::ranges::find(card.Cells(), ballNumber, &CellState::mNumber);
        if (cell == card.Cells().end())
            continue;
        // One open cell on any card settles the answer. A number that is on no card also ends as
        // false, through found.
        if (!cell->mCapped)
            return false;
        found = true;
    }
    return found;
}

Engine::OrderedMap<int, bool> Round::GetNumberCompletePair() const
{
    Engine::OrderedMap<int, bool> pairs;
    for (const int number : mBalls.Drawn())
        pairs[number] = CheckBallCompleteOnCards(number);
    return pairs;
}

std::vector<CellPlace> Round::AddBoosters(BoosterType booster, int amount)
{
    return Scatter(std::vector(Bounded(amount), booster), EmptyCells(AnyCard()));
}

std::vector<CellPlace> Round::AddAdBreakBoosters(BoosterType booster, int amount)
{
    std::vector<CellPlace> emptyCells;
    for (int card = 0; card < CardsCount(); ++card)
        std::ranges::copy(EmptyCells(card), std::back_inserter(emptyCells));
    return Scatter(std::vector(Bounded(amount), booster), std::move(emptyCells));
}

std::vector<Daub> Round::ApplyStarBooster(BoosterType booster)
{
    std::vector<int> cards = {AnyCard()};
    if (booster == BoosterType::StarX2)
    {
        const int second = AnyCard();
        // A repeated pick moves on to the next card: with three cards and card 2 drawn twice, it
        // is (2 + 1) % 3 = 0. With a single card the result is that card again, which then gets
        // two daubs.
        cards.push_back(second == cards.front() ? (second + 1) % CardsCount() : second);
    }

    std::vector<Daub> daubs;
    for (const int card : cards)
    {
        // The list is made anew after the previous daub, so a card that is used twice does not
        // offer the cell just daubed. A card without empty cells adds no daub.
        std::vector<CellPlace> emptyCells = EmptyCells(card);
        if (const auto place = TakeAny(emptyCells))
            daubs.push_back(Cap(*place));
    }
    return daubs;
}

std::vector<Daub> Round::SetCentralCaps()
{
    std::vector<Daub> daubs;
    for (int card = 0; card < CardsCount(); ++card)
    {
        if (const CellPlace centre{card, CardState::CENTRE}; !Cell(centre).mCapped)
            daubs.push_back(Cap(centre));
    }
    return daubs;
}

// Needs plan.row, which the constructor has tested. The boosters are first gathered by card, since
// Scatter lays them in order and drops the rest when the cells run out: puzzles come first, then
// tickets, coins and keys. Puzzles are dealt in turn, so five of them on four cards make 2, 1, 1
// and 1.
void Round::DealCellBoosters(const RoundPlan& plan)
{
    std::vector<std::vector<BoosterType>> byCard(mCards.size());
    for (int puzzle = 0; puzzle < Bounded(plan.puzzles); ++puzzle)
        byCard[puzzle % CardsCount()].push_back(BoosterType::Puzzle);
    for (auto& boosters : byCard)
        boosters.insert(boosters.end(), Bounded(plan.ticketsPerCard), BoosterType::Ticket);
    for (int coin = 0; coin < Bounded(plan.row->prizeMoney); ++coin)
        byCard[AnyCard()].push_back(BoosterType::Coin);
    for (int key = 0; plan.hasKeys && key < Bounded(plan.row->prizeKeys); ++key)
        byCard[AnyCard()].push_back(BoosterType::Key);

    for (int card = 0; card < CardsCount(); ++card)
        Scatter(byCard[card], EmptyCells(card));
}

std::vector<CellPlace> Round::Scatter(const std::vector<BoosterType>& boosters, std::vector<CellPlace> emptyCells)
{
    std::vector<CellPlace> filled;
    for (const BoosterType booster : boosters)
    {
        const auto place = TakeAny(emptyCells);
        if (!place)
            break;
        mCards[place->card].AddBooster(place->cell, booster);
        filled.push_back(*place);
    }
    return filled;
}

std::vector<CellPlace> Round::EmptyCells(int card) const
{
    std::vector<CellPlace> places;
    for (const int cell : mCards[card].GetEmptyCells())
        places.push_back({card, cell});
    return places;
}

// The cell must still be open. Press tests this, the star booster picks among empty cells, and
// SetCentralCaps skips daubed centres.
Daub Round::Cap(CellPlace place)
{
    return {place, Cell(place).booster, mCards[place.card].Cap(place.cell)};
}

int Round::AnyCard() const
{
    return Engine::Random::Global().Range(0, CardsCount());
}

}
