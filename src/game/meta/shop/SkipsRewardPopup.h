/*
 * Declares a popup whose two counters come from QML as required properties, and whose amount and
 * taken state QML follows through `changed`.
 */
#pragma once

#include "engine/ui/Popup.h"

namespace App
{

// A declaration is enough here, as the code that moc generates gets the full type through
// Q_MOC_INCLUDE.
class CurrencyWidget;

/// Gives the player their first skips. Taking them is the only way out.
class SkipsRewardPopup : public Engine::Popup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/shell/currency/CurrencyWidget.h")
    Q_PROPERTY(App::CurrencyWidget* coinsWidget MEMBER mCoinsWidget REQUIRED)
    Q_PROPERTY(App::CurrencyWidget* skipsWidget MEMBER mSkipsWidget REQUIRED)
    Q_PROPERTY(int skipsAmount MEMBER mSkipsAmount NOTIFY changed)
    Q_PROPERTY(bool taken MEMBER mTaken NOTIFY changed)

public:
    using Popup::Popup;

    Q_INVOKABLE void OnTakeButtonPressed();

signals:
    void changed();

protected:
    void OnFirstRun() override;
    void OnDisabled() override;

private:
    CurrencyWidget* mCoinsWidget = nullptr;
    CurrencyWidget* mSkipsWidget = nullptr;
    int mSkipsAmount = 0;
    // Never goes back to false, so one popup gives one gift.
    bool mTaken = false;
};

}
