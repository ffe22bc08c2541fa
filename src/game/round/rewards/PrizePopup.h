#pragma once

#include "engine/ui/Popup.h"
#include "game/round/rewards/OwedPrize.h"

namespace App
{

class CurrencyWidget;

/// A popup with counters for coins and bingo points, into which its prizes fly.
class PrizePopup : public Engine::Popup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("game/shell/currency/CurrencyWidget.h")
    Q_PROPERTY(App::CurrencyWidget* coinsWidget MEMBER mCoinsWidget REQUIRED)
    Q_PROPERTY(App::CurrencyWidget* bingoPointsWidget MEMBER mBingoPointsWidget REQUIRED)

public:
    using Popup::Popup;

protected:
    void ShowBalances(bool instantly);

    /// Flies the prize's coins and points from a stage position, and pays it as they land. A prize without either is
    /// paid at once.
    Engine::Task<> Deliver(OwedPrize prize, QPointF from);

    CurrencyWidget* mCoinsWidget = nullptr;
    CurrencyWidget* mBingoPointsWidget = nullptr;
};

}
