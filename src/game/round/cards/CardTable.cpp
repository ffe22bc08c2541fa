#include "game/round/cards/CardTable.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Tween.h"
#include "game/round/cards/BingoAnimationPool.h"
#include "game/round/cards/BingoCard.h"
#include "game/round/cards/BingoCardCell.h"

#include <algorithm>
#include <array>

namespace App
{

using namespace Engine;

namespace
{

constexpr float DEAL_DURATION = 0.35f;
constexpr float DEAL_INTERVAL = 0.1f;
/// Spare cards are made this long after the last cards went, so that they hold up none of the frames that follow.
constexpr int QUIET_FRAMES_BEFORE_SPARES = 30;

struct Seat
{
    /// 1 at the top of the table, 0 at its bottom.
    double anchor;
    QPointF offset;
};

constexpr std::array<std::array<Seat, MAX_CARDS>, MAX_CARDS> SEATS = {{
    {{{0.5, {0, -87}}}},
    {{{1, {0, 0}}, {0, {0, 0}}}},
    {{{1, {-535, 0}}, {1, {535, 0}}, {0, {0, 0}}}},
    {{{1, {-535, 0}}, {1, {535, 0}}, {0, {-535, 0}}, {0, {535, 0}}}},
}};

}

void CardTable::CreateCards(std::span<const CardState> states, bool isUseAltTicketsIcon)
{
    ClearAllCardContainers();
    for (int index = 0; index < std::ssize(states); ++index)
    {
        BingoCard* card = mCards.emplace_back(TakeCard(index));
        card->setObjectName(index == 0 ? "BingoCard" : QString("BingoCard (%1)").arg(index));
        card->InitCells(states[index], isUseAltTicketsIcon);
        for (int cell = 0; cell < CardState::CELLS_COUNT; ++cell)
            card->Cell(cell).OnPressed.Add(GetScope(), [this, index, cell] { OnCellPressed.Raise({index, cell}); });
    }
    SetCardsPosition();
}

void CardTable::OnCreated()
{
    // A hidden table is not stepped, and the first round's cards are best made while it is hidden.
    FrameLoop::On(Phase::LateUpdate).Add(GetScope(), [this] { PrepareSpare(); });
}

void CardTable::PrepareSpare()
{
    if (!mCards.empty())
        mQuietFrames = 0;
    else if (++mQuietFrames > QUIET_FRAMES_BEFORE_SPARES && std::ssize(mSpares) < MAX_CARDS)
        mSpares.push_back(Instantiate<BingoCard>("BingoCardUi", this));
}

BingoCard* CardTable::TakeCard(int seat)
{
    if (mSpares.empty())
        return Instantiate<BingoCard>("BingoCardUi", this, {{"seat", seat}});
    // The oldest first, so that the cards lie among the table's children in the order of their seats.
    BingoCard* card = mSpares.front();
    mSpares.erase(mSpares.begin());
    card->setProperty("seat", seat);
    return card;
}

void CardTable::ShowLevel()
{
    float delay = 0;
    for (BingoCard* card : mCards)
    {
        delay += DEAL_INTERVAL;
        Tween::Wait(delay).Then(Tween::Property(card, "presence", 1, DEAL_DURATION)).Play(card->GetScope());
    }
}

void CardTable::ClearAllCardContainers()
{
    BingoAnimationPool::Instance()->ResetAnimations();
    for (BingoCard* card : std::exchange(mCards, {}))
        Destroy(card);
}

void CardTable::GetCardsInContainer(QQuickItem& container)
{
    mCards = ComponentsIn<BingoCard>(container);
    // Spares lie in the table too, and stay spare.
    std::erase_if(mCards, [this](const BingoCard* card) { return std::ranges::find(mSpares, card) != mSpares.end(); });
}

BingoCardCell& CardTable::Cell(CellPlace place) const
{
    return Card(place.card).Cell(place.cell);
}

void CardTable::SetCellsHighlightEnabled(std::span<const CellPlace> cells) const
{
    for (const CellPlace place : cells)
        Cell(place).Highlight();
}

void CardTable::SetCellsHighlightDisable() const
{
    for (const BingoCard* card : mCards)
        for (BingoCardCell* cell : card->Cells())
            cell->Unhighlight();
}

void CardTable::SetCardsPosition()
{
    const auto& seats = SEATS.at(mCards.size() - 1);
    for (std::size_t index = 0; index < mCards.size(); ++index)
    {
        const double room = height() - mCards[index]->height();
        SetLayoutPosition(*mCards[index], seats[index].offset + QPointF(0, (seats[index].anchor - 0.5) * room));
    }
}

}

#include "moc_CardTable.cpp"
