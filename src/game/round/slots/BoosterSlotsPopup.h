#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>

#include <string>

namespace App
{

class BoosterSlotWheel;
class LuckyCharmSwitch;

/// The stop between the menu and a round, where coins buy boosters for it. What has been bought waits in the
/// preferences until a round starts, so closing the popup loses nothing.
class BoosterSlotsPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/round/slots/BoosterSlotWheel.h")
    Q_MOC_INCLUDE("game/round/slots/LuckyCharmSwitch.h")
    Q_PROPERTY(QQmlListProperty<App::BoosterSlotWheel> wheels READ Wheels)
    Q_PROPERTY(App::LuckyCharmSwitch* luckyCharm MEMBER mLuckyCharm REQUIRED)
    Q_PROPERTY(QQmlComponent* helpPopup MEMBER mHelpPopup REQUIRED)

    Q_PROPERTY(bool tutorialShown MEMBER mTutorialShown NOTIFY changed)
    /// The shop takes the place of the button that buys 1000 coins.
    Q_PROPERTY(bool shopOffered MEMBER mShopOffered NOTIFY changed)
    /// A live offer takes the place of both.
    Q_PROPERTY(bool offerShown MEMBER mOfferShown NOTIFY changed)
    Q_PROPERTY(bool offerIsSpecial MEMBER mOfferIsSpecial NOTIFY changed)
    Q_PROPERTY(int offerDiscount MEMBER mOfferDiscount NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    Q_INVOKABLE void OnButtonPlayPressed();
    void OnButtonClosePressed() override;
    Q_INVOKABLE void OnButtonHelpPressed();
    /// Hands the boosters to the round.
    void HidePopup() override;

    Q_INVOKABLE void OnAdCoinsButtonPressed();
    Q_INVOKABLE void OnSkipsCoinsButtonPressed();
    Q_INVOKABLE void OnBuyCoinsButtonPressed();
    Q_INVOKABLE void OnCoinsWidgetPressed();
    Q_INVOKABLE void OnSpecialOfferButtonPressed();
    Q_INVOKABLE void OnRemoveAdsOfferButtonPressed();

    // For the wheels
    void IncreaseBoosterRollsCounter();
    void OnSlotChanged();
    void SetTutoralVisible(bool value);

signals:
    void changed();

protected:
    void OnCreated() override;
    void OnFirstRun() override;

private:
    QQmlListProperty<BoosterSlotWheel> Wheels() { return {this, &mSlots}; }

    bool CanClose() const;
    void RestoreSlots();
    void SetupOfferButton();
    void OnPurchaseSuccess(const std::string& sku);
    void OnOfferPopupClosed(int totalSeconds);

    static inline QPointer<BoosterSlotsPopup> mInstance;

    QList<BoosterSlotWheel*> mSlots;
    LuckyCharmSwitch* mLuckyCharm = nullptr;
    QQmlComponent* mHelpPopup = nullptr;
    bool mTutorial = false;
    bool mTutorialShown = false;
    bool mShopOffered = false;
    bool mOfferShown = false;
    bool mOfferIsSpecial = false;
    int mOfferDiscount = 0;
};

}
