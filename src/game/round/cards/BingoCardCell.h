#pragma once

#include "engine/core/Event.h"
#include "game/round/rules/CardState.h"

#include <QQuickItem>

namespace App
{

/// One cell on the screen. It answers as the finger comes down, not as it lifts.
class BingoCardCell : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number READ Number NOTIFY numberChanged)
    Q_PROPERTY(bool capped READ Capped NOTIFY marksChanged)
    Q_PROPERTY(bool complete READ Complete NOTIFY marksChanged)
    Q_PROPERTY(bool lastForBingo READ LastForBingo NOTIFY marksChanged)
    Q_PROPERTY(bool holdsBingo READ HoldsBingo NOTIFY marksChanged)
    /// The drawing of the booster that waits on it; empty for none, and for a bingo.
    Q_PROPERTY(QString boosterArt READ BoosterArt NOTIFY marksChanged)
    Q_PROPERTY(bool highlighted MEMBER mHighlighted NOTIFY marksChanged)

public:
    explicit BingoCardCell(QQuickItem* parent = nullptr);

    void InitCell(const CellState& state, bool isUseAltTicketsIcon);
    void Show(const CellState& state);
    /// The glow lasts until the cell is daubed. A glow that is on already begins its pulse again.
    void Highlight();
    /// Shows that a tap came too early.
    void Refuse() { emit refused(); }
    void OnClick() const;

    int Number() const { return mState.mNumber; }
    bool Capped() const { return mState.mCapped; }
    bool Complete() const { return mState.mComplete; }
    bool LastForBingo() const { return mState.mLastForBingo; }
    bool HoldsBingo() const { return mState.booster == BoosterType::Bingo; }
    QString BoosterArt() const;

    /// Not raised once the cell is daubed.
    Engine::Event<> OnPressed;

signals:
    void numberChanged();
    void marksChanged();
    /// It has just been daubed, scored or given a booster.
    void struck();
    void refused();
    /// The glow begins to pulse from the start, in step with every other glow lit with it.
    void glowLit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    CellState mState;
    bool mHighlighted = false;
    bool mUseAltTicketsIcon = false;
};

}
