#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

class CurrencyWidget;

/// Coins found in the mine, which a video doubles once. Closing it pays them. Nothing opens it at present.
class MineCoinsPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/shell/currency/CurrencyWidget.h")
    Q_PROPERTY(App::CurrencyWidget* coinsWidget MEMBER mCoinsWidget REQUIRED)
    /// Where the coins fly from.
    Q_PROPERTY(QQuickItem* coinsIcon MEMBER mCoinsIcon REQUIRED)
    Q_PROPERTY(int amount MEMBER mAmount NOTIFY changed)
    Q_PROPERTY(bool doubled MEMBER mDoubled NOTIFY changed)
    Q_PROPERTY(bool closing MEMBER mClosing NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    void SetAmount(int amount);
    Q_INVOKABLE void OnDoublePressed();
    void OnButtonClosePressed() override;

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    void OnAdResult(bool success);
    Engine::Task<> PayAndClose();

    CurrencyWidget* mCoinsWidget = nullptr;
    QQuickItem* mCoinsIcon = nullptr;
    int mAmount = 0;
    bool mDoubled = false;
    bool mClosing = false;
};

}
