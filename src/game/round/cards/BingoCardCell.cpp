/*
 * Mirrors one cell's state for QML and turns presses into OnPressed. InitCell sets a cell up
 * without a strike, while Show compares old and new state to decide which signals to send.
 */
#include "game/round/cards/BingoCardCell.h"

#include "engine/core/Errors.h"

namespace App
{

BingoCardCell::BingoCardCell(QQuickItem* parent) : QQuickItem(parent)
{
    // A QQuickItem accepts no mouse buttons by default, and mousePressEvent would not be called.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void BingoCardCell::InitCell(const CellState& state, bool isUseAltTicketsIcon)
{
    mState = state;
    mUseAltTicketsIcon = isUseAltTicketsIcon;
    mHighlighted = false;
    setObjectName(QString("Cell%1").arg(state.mNumber));
    emit numberChanged();
    emit marksChanged();
}

void BingoCardCell::Show(const CellState& state)
{
    if (state == mState)
        return;

    // The new state is in place before any signal goes out, so handlers that read the properties
    // see it.
    const CellState before = std::exchange(mState, state);
    mHighlighted = mHighlighted && !state.mCapped;
    emit marksChanged();
    // A change to mLastForBingo alone updates the marks but does not count as a strike.
    if (state.mCapped != before.mCapped || state.mComplete != before.mComplete || state.booster != before.booster)
        emit struck();
}

void BingoCardCell::Highlight()
{
    mHighlighted = true;
    emit marksChanged();
    emit glowLit();
}

void BingoCardCell::OnClick() const
{
    if (!Capped())
        OnPressed.Raise();
}

QString BingoCardCell::BoosterArt() const
{
    return Capped() || HoldsBingo() ? QString() : QString::fromStdString(ArtOf(mState.booster, mUseAltTicketsIcon));
}

void BingoCardCell::mousePressEvent(QMouseEvent* event)
{
    // Accepted even on a capped cell, so the press does not pass to an item beneath.
    event->accept();
    Engine::RunGuarded([this] { OnClick(); });
}

}

#include "moc_BingoCardCell.cpp"
