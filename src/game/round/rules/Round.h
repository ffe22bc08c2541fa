#pragma once

#include "engine/core/OrderedMap.h"
#include "game/round/rules/BallPicker.h"
#include "game/round/rules/CardState.h"
#include "game/round/rules/RoundPlan.h"

#include <optional>
#include <vector>

namespace App
{

struct CellPlace
{
    bool operator==(const CellPlace&) const = default;

    int card = 0;
    int cell = 0;
};

/// What daubing one cell has brought.
struct Daub
{
    CellPlace place;
    BoosterType booster = BoosterType::None;
    int bingos = 0;
};

/// The rules of one round: its cards, what lies on them, and its balls. It knows nothing of time or of the screen, and
/// each move reports what it changed, so a simulation plays it like this:
///
///     Round round(plan);
///     while (round.Balls().BallsLeft() > 0 && round.NextBall())
///         for (const CellPlace place : round.AvailableCells())
///             totals.Collect(*round.Press(place), coinsPerCell);
class Round
{
public:
    /// Deals the cards and the level's boosters.
    explicit Round(const RoundPlan& plan);

    const std::vector<CardState>& Cards() const { return mCards; }
    const CellState& Cell(CellPlace place) const { return mCards.at(place.card).Cells().at(place.cell); }
    BallPicker& Balls() { return mBalls; }
    const BallPicker& Balls() const { return mBalls; }

    /// Draws a ball; none once every number on the cards has been drawn, which ends the round.
    std::optional<int> NextBall();
    /// The player's tap. It daubs a cell whose number has been drawn, once.
    std::optional<Daub> Press(CellPlace place);

    /// The cells whose numbers have been drawn and that wait for their daub.
    std::vector<CellPlace> AvailableCells() const;
    bool IsSomeCellAvailable() const { return !AvailableCells().empty(); }
    /// Whether the number is on the cards and daubed wherever it is.
    bool CheckBallCompleteOnCards(int ballNumber) const;
    /// The same for each drawn number, in the order of drawing.
    Engine::OrderedMap<int, bool> GetNumberCompletePair() const;

    /// Lays boosters on empty cells of one card, chosen at random. What does not fit is dropped.
    std::vector<CellPlace> AddBoosters(BoosterType booster, int amount);
    /// The same over the empty cells of all cards.
    std::vector<CellPlace> AddAdBreakBoosters(BoosterType booster, int amount);
    std::vector<Daub> ApplyStarBooster(BoosterType booster);
    /// Daubs the middle of every card.
    std::vector<Daub> SetCentralCaps();

private:
    void DealCellBoosters(const RoundPlan& plan);
    std::vector<CellPlace> Scatter(const std::vector<BoosterType>& boosters, std::vector<CellPlace> emptyCells);
    std::vector<CellPlace> EmptyCells(int card) const;
    Daub Cap(CellPlace place);
    int CardsCount() const { return static_cast<int>(mCards.size()); }
    int AnyCard() const;

    std::vector<CardState> mCards;
    BallPicker mBalls;
};

}
