#pragma once

#include "engine/scene/Component.h"

Q_MOC_INCLUDE("game/shell/currency/CurrencyWidget.h")

namespace App
{

class CurrencyWidget;
struct RoundTotals;

/// The strip that counts what the round has won. The counters of gifts and puzzle pieces join it with their first one.
class RoundCounters : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(App::CurrencyWidget* levelBingoPointsWidget MEMBER mBingoPoints REQUIRED)
    Q_PROPERTY(App::CurrencyWidget* levelKeysWidget MEMBER mKeys REQUIRED)
    Q_PROPERTY(App::CurrencyWidget* levelCoinsWidget MEMBER mCoins REQUIRED)
    Q_PROPERTY(App::CurrencyWidget* levelGiftsWidget MEMBER mGifts REQUIRED)
    Q_PROPERTY(App::CurrencyWidget* levelPuzzleWidget MEMBER mPuzzles REQUIRED)
    /// Where tickets rise from their cells.
    Q_PROPERTY(QQuickItem* particlesParent MEMBER mParticlesParent REQUIRED)

public:
    using Component::Component;

    void Reset();
    /// Flies whatever the counters lack from a stage position.
    void RaiseTo(const RoundTotals& totals, QPointF origin);
    /// Tickets have no counter here: one rises from a stage position and fades.
    void ReleaseTicket(QPointF origin, bool isUseAltTicketsIcon);

private:
    void Raise(CurrencyWidget& counter, int total, QPointF origin);

    CurrencyWidget* mBingoPoints = nullptr;
    CurrencyWidget* mKeys = nullptr;
    CurrencyWidget* mCoins = nullptr;
    CurrencyWidget* mGifts = nullptr;
    CurrencyWidget* mPuzzles = nullptr;
    QQuickItem* mParticlesParent = nullptr;
    Engine::Scope mGrowing;
};

}
