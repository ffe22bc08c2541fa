#pragma once

#include "engine/scene/Component.h"
#include "game/round/balls/RoundLayout.h"

Q_MOC_INCLUDE("game/round/balls/NumberBoard.h")

namespace App
{

class NumberBoard;

/// The panel that marks every drawn number: beside one or two cards, above three or four. It also holds the layout
/// that the cards and the counters follow, since that depends on whether the panel shows.
class BallsPanel : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(App::NumberBoard* board MEMBER mBoard REQUIRED)
    /// Whether the player may switch it on.
    Q_PROPERTY(bool available MEMBER mAvailable NOTIFY layoutChanged)
    Q_PROPERTY(bool shown READ Enabled NOTIFY layoutChanged)
    Q_PROPERTY(int cardsCount MEMBER mCardsCount NOTIFY layoutChanged)
    Q_PROPERTY(double cardsScale READ CardsScale NOTIFY layoutChanged)
    Q_PROPERTY(QPointF cardsPosition READ CardsPosition NOTIFY layoutChanged)
    Q_PROPERTY(double boostersScale READ BoostersScale NOTIFY layoutChanged)
    Q_PROPERTY(QPointF boostersPosition READ BoostersPosition NOTIFY layoutChanged)
    Q_PROPERTY(double panelScale READ PanelScale NOTIFY layoutChanged)

public:
    using Component::Component;

    void Prepare(int cardsCount, bool available);
    /// These remember the choice for later rounds.
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool Enabled() const { return mShown; }

    void ResetBalls();
    /// Marks the number `index` + 1.
    void EnableBall(int index);

    double CardsScale() const { return mLayout.cardsScale; }
    QPointF CardsPosition() const { return mLayout.cardsPosition; }
    double BoostersScale() const { return mLayout.boostersScale; }
    QPointF BoostersPosition() const { return mLayout.boostersPosition; }
    double PanelScale() const { return mLayout.panelScale; }

signals:
    void layoutChanged();

protected:
    void OnCreated() override;

private:
    void SetShown(bool shown);
    void LayOut();

    NumberBoard* mBoard = nullptr;
    bool mAvailable = false;
    bool mShown = false;
    int mCardsCount = 1;
    RoundLayout mLayout;
};

}
