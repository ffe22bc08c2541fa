#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

class CurrencyWidget;
struct ShopProduct;

/// The shop: packs of coins and of skips, each a `ShopPopupItem` somewhere inside it.
class ShopPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/shell/currency/CurrencyWidget.h")
    Q_PROPERTY(App::CurrencyWidget* coinsWidget MEMBER mCoinsWidget REQUIRED)
    Q_PROPERTY(App::CurrencyWidget* skipsWidget MEMBER mSkipsWidget REQUIRED)
    /// Whether the packs that also remove ads say so.
    Q_PROPERTY(bool adsIconsShown MEMBER mAdsIconsShown NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    /// Flies a product's goods from its row into the counters. It credits nothing.
    void AnimateItemRewards(const ShopProduct& product);
    Q_INVOKABLE void OnRestoreButtonPressed();

signals:
    void changed();

protected:
    void OnEnabled() override;
    void OnFirstRun() override;
    void OnDisabled() override;

private:
    CurrencyWidget* mCoinsWidget = nullptr;
    CurrencyWidget* mSkipsWidget = nullptr;
    bool mAdsIconsShown = false;
};

}
