#pragma once

#include "engine/scene/Component.h"
#include "game/meta/offers/SpecialOfferRewards.h"
#include "game/meta/offers/TimedOffer.h"

#include <QPointer>

#include <optional>

namespace App
{

class RemoveAdsPopup;
class SpecialOfferPopup;

/// Runs the two time-limited offers for players who have never paid: coins and lucky charms, and skips. Both remove
/// ads. It decides which of its two buttons the menu shows, and opens a live offer's popup when the menu is idle.
/// While both are live, the special offer comes first.
class SpecialOfferController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool offerButtonShown MEMBER mOfferButtonShown NOTIFY changed)
    Q_PROPERTY(bool noAdsButtonShown MEMBER mNoAdsButtonShown NOTIFY changed)
    /// The percentage on the offer button.
    Q_PROPERTY(int discount MEMBER mDiscount NOTIFY changed)

public:
    static constexpr double SPECIAL_OFFER_DEFAULT_PRICE = 5.99;
    /// What the skips offer's sale implies: 40 % off this is the sale's 3.99.
    static constexpr double REMOVE_ADS_ALT_DEFAULT_PRICE = 6.65;
    static constexpr double REMOVE_ADS_ALT_DISCOUNT_PRICE = 3.99;
    static constexpr const char* DEFAULT_CURRENCY_LABEL = " USD";
    static constexpr const char* DEFAULT_SKIPS_AMOUNT = "x15";

    using Component::Component;

    /// Null while the main scene is not loaded.
    static SpecialOfferController* Instance();
    /// In percent.
    static constexpr int GetRemoveAdsDiscount() { return 40; }

    void Init();

    bool IsSpecialOfferAvailable() const { return mSpecialOffer.IsAvailable(); }
    bool IsSpecialOfferOnCoolDown() const { return mSpecialOffer.IsOnCoolDown(); }
    bool IsSpecialOfferPopupTimeoutActive() const { return mSpecialOffer.IsPopupTimeoutActive(); }
    void UpdateSpecialOfferStateFinishDate() { mSpecialOffer.UpdateStateFinishDate(); }
    TimedOffer::Availability UpdateAndGetIsOfferCurrentlyAvailable();
    void ShowSpecialOfferPopup(bool addToQueue);

    bool IsRemoveAdsOfferAvailable() const { return mRemoveAdsOffer.IsAvailable(); }
    bool IsRemoveAdsOfferOnCoolDown() const { return mRemoveAdsOffer.IsOnCoolDown(); }
    bool IsRemoveAdsPopupTimeoutActive() const { return mRemoveAdsOffer.IsPopupTimeoutActive(); }
    void UpdateRemoveAdsOfferStateFinishDate() { mRemoveAdsOffer.UpdateStateFinishDate(); }
    TimedOffer::Availability UpdateAndGetIsRemoveAdsOfferCurrentlyAvailable();
    /// Outside the offer's live phase the popup sells the same goods at the full price.
    void ShowRemoveAdsPopup(bool addToQueue);
    /// Null unless that popup is open or queued.
    RemoveAdsPopup* RemoveAdsWindow() const;

    Q_INVOKABLE void OfferButtonClickHandler();
    void RefreshOfferButton();
    void RefreshNoAdsButton();
    void SetOfferButton(bool shown);
    void SetNoAdsButton(bool shown);
    /// Moves both offers on, and opens a live one as soon as the menu is idle.
    void TryToAutoShowOfferPopup();

    /// The special offer has been paid for.
    void OnPurchaseSuccess();

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    void OnSpecialOfferPopupClosed(int totalSeconds);
    void OnRemoveAdsPopupClosed(int totalSeconds);
    void OnPopupClosed(TimedOffer& offer, int totalSeconds);
    void OnAdsDisabled();
    void GetRewards();
    /// The offer whose popup may open by itself now, or null.
    const TimedOffer* DueOffer() const;
    Engine::Task<> WaitToShowOffer();

    TimedOffer mSpecialOffer = TimedOffer::Special();
    TimedOffer mRemoveAdsOffer = TimedOffer::RemoveAds();
    QPointer<SpecialOfferPopup> mSpecialOfferPopup;
    QPointer<RemoveAdsPopup> mRemoveAdsPopup;
    /// What the popup last promised.
    std::optional<SpecialOfferRewards> mPendingRewards;
    bool mWaiting = false;

    bool mOfferButtonShown = false;
    bool mNoAdsButtonShown = false;
    int mDiscount = 0;
};

}
