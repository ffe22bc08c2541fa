#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

#include <optional>
#include <string>

namespace App
{

class CurrencyWidget;

/// What the popups of both offers have: a price, the price before the discount, and a clock that counts down.
class OfferPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the offers' popups")
    Q_MOC_INCLUDE("game/shell/currency/CurrencyWidget.h")
    Q_PROPERTY(App::CurrencyWidget* coinsWidget MEMBER mCoinsWidget REQUIRED)
    Q_PROPERTY(QString timerText MEMBER mTimerText NOTIFY timerChanged)
    Q_PROPERTY(QString priceText MEMBER mPriceText NOTIFY changed)
    /// Empty when there is none to show.
    Q_PROPERTY(QString oldPriceText MEMBER mOldPriceText NOTIFY changed)
    Q_PROPERTY(int discount MEMBER mDiscount NOTIFY changed)
    /// The goods are flying in, and the popup is about to close.
    Q_PROPERTY(bool bought MEMBER mBought NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    Q_INVOKABLE virtual void OnBuyButtonPressed() = 0;

signals:
    void changed();
    void timerChanged();

protected:
    void OnCreated() override;
    /// Moves the offer on and announces the closing.
    virtual void OnClosing(int secondsLeft) = 0;

    /// A price that the store does not name is shown in dollars.
    static std::string DefaultPrice(double priceUsd);

    void StartTimer(int secondsLeft);
    void SetPrices(const std::string& price, const std::optional<std::string>& oldPrice, int discount);
    void MarkBought();

    CurrencyWidget* mCoinsWidget = nullptr;

private:
    Engine::Task<> TimerRoutine();

    int mSecondsLeft = 0;
    QString mTimerText;
    QString mPriceText;
    QString mOldPriceText;
    int mDiscount = 0;
    bool mBought = false;
};

}
