#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

#include <string>

namespace App
{

/// Offers the subscription. The store is not told of that product, so the popup never gets a price and sells nothing.
class PopupVIP : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool preloaderShown MEMBER mPreloaderShown NOTIFY changed)
    /// Empty until the store has named it.
    Q_PROPERTY(QString price MEMBER mPrice NOTIFY changed)
    Q_PROPERTY(bool hasReceipt MEMBER mHasReceipt NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    Q_INVOKABLE void OnBuyButtonPressed();
    Q_INVOKABLE void OnPrivacyButtonPressed();
    Q_INVOKABLE void OnTermsButtonPressed();
    Q_INVOKABLE void OnRestoreButtonPressed();

signals:
    void changed();

protected:
    void OnFirstRun() override;

private:
    Engine::Task<> LoadPrice();
    void OnPurchaseSuccess(const std::string&) { HidePopup(); }
    void OnPurchaseFailed() { HidePopup(); }

    bool mPreloaderShown = false;
    QString mPrice;
    bool mHasReceipt = false;
    bool mAwaitsPurchase = false;
};

}
