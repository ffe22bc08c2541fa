/*
 * Steps the two timed offers, derives the menu's buttons from their phases and opens their popups,
 * either on a click or by itself once the menu is idle. Each popup reports its closing through an
 * event, which restarts that offer's popup timeout and refreshes the buttons if the offer has run
 * out. A special offer's rewards are fixed when its popup is shown and credited after the payment.
 * The phases have to be stepped before the buttons or the due offer are worked out, since those
 * only read them.
 */
#include "game/meta/offers/SpecialOfferController.h"

#include "engine/core/Waits.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Published.h"
#include "engine/ui/Popups.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/offers/RemoveAdsPopup.h"
#include "game/meta/offers/SpecialOfferPopup.h"
#include "game/round/GameController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/config/AppDataContainer.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"
#include "game/shell/services/Services.h"
#include "sdk/Installed.h"
#include "sdk/ProductAnalytics.h"

#include <utility>

using namespace Engine;

namespace App
{

namespace
{

constexpr auto IDLE_CHECK_INTERVAL = 500ms;

Published<SpecialOfferController> instance;

SpecialOfferRewards ConfiguredRewards()
{
    return {.Coins = AppConfig::GetSpecialOfferRewardCoins(),
            .Clovers = AppConfig::GetSpecialOfferRewardClovers(),
            .CloversEnabled = AppConfig::GetLuckyCharmEnabled()};
}

bool IsMenuIdle()
{
    // Neither the menu nor the game controller is checked for null, so both must exist whenever
    // this is asked.
    const MainMenuController& menu = *MainMenuController::Instance();
    return !Popups::IsQueuedVisible() && !menu.LevelUp() && GameController::Instance()->mLevelGifts <= 0 &&
           menu.IsMenuVisible();
}

}

SpecialOfferController* SpecialOfferController::Instance()
{
    return instance.Get();
}

void SpecialOfferController::OnCreated()
{
    // The newest controller wins: one left from before is destroyed, and this one is published in
    // its place.
    if (SpecialOfferController* older = Instance())
        Destroy(older);
    instance.Set(this);
    EventController::AddListener(EventMessage::OnAdsDisabled, this, &SpecialOfferController::OnAdsDisabled);
}

void SpecialOfferController::Init()
{
    EventController::AddListener(EventMessage::OnSpecialOfferPopupClosed, this,
                                 &SpecialOfferController::OnSpecialOfferPopupClosed);
    EventController::AddListener(EventMessage::OnRemoveAdsPopupClosed, this,
                                 &SpecialOfferController::OnRemoveAdsPopupClosed);
}

TimedOffer::Availability SpecialOfferController::UpdateAndGetIsOfferCurrentlyAvailable()
{
    return mSpecialOffer.UpdateAndGetAvailability();
}

TimedOffer::Availability SpecialOfferController::UpdateAndGetIsRemoveAdsOfferCurrentlyAvailable()
{
    return mRemoveAdsOffer.UpdateAndGetAvailability();
}

void SpecialOfferController::OfferButtonClickHandler()
{
    // The offer is stepped first, so a click on a button that has outlived the special offer opens
    // the other popup, which can sell at full price too.
    if (UpdateAndGetIsOfferCurrentlyAvailable().IsLive())
        ShowSpecialOfferPopup(true);
    else
        ShowRemoveAdsPopup(true);
}

void SpecialOfferController::ShowSpecialOfferPopup(bool addToQueue)
{
    mSpecialOffer.StartPopupTimeout();
    // The rewards are copied here, so a configuration that changes while the popup is open does
    // not alter what the buyer receives.
    mPendingRewards = ConfiguredRewards();
    Services::AnalyticsService()->TrackWindowShown("OfferPopup");

    mSpecialOfferPopup = Popups::Show<SpecialOfferPopup>("SpecialOfferPopup", addToQueue);
    mSpecialOfferPopup->Init(*mPendingRewards, AppConfig::GetSpecialOfferDiscount(), mSpecialOffer.SecondsLeft());
}

void SpecialOfferController::ShowRemoveAdsPopup(bool addToQueue)
{
    // A sale that has not begun, or has run out unnoticed, would have no time to show.
    if (mRemoveAdsOffer.IsLive() && mRemoveAdsOffer.SecondsLeft() == 0)
        UpdateRemoveAdsOfferStateFinishDate();

    mRemoveAdsOffer.StartPopupTimeout();
    // Read only after the update above, which may have moved the offer to another phase. The
    // window name in analytics and the popup's price both depend on it.
    const bool onCooldown = IsRemoveAdsOfferOnCoolDown();
    Services::AnalyticsService()->TrackWindowShown(onCooldown ? "DisableAds" : "DisableAdsDiscount");

    mRemoveAdsPopup = Popups::Show<RemoveAdsPopup>("RemoveAdsPopup", addToQueue);
    mRemoveAdsPopup->Init(mRemoveAdsOffer.SecondsLeft(), onCooldown);
}

RemoveAdsPopup* SpecialOfferController::RemoveAdsWindow() const
{
    return mRemoveAdsPopup;
}

void SpecialOfferController::OnSpecialOfferPopupClosed(int totalSeconds)
{
    OnPopupClosed(mSpecialOffer, totalSeconds);
}

void SpecialOfferController::OnRemoveAdsPopupClosed(int totalSeconds)
{
    OnPopupClosed(mRemoveAdsOffer, totalSeconds);
}

void SpecialOfferController::OnPopupClosed(TimedOffer& offer, int totalSeconds)
{
    // The popup's own clock stands still while the game is in the background.
    if (totalSeconds <= 0 || offer.IsOnCoolDown())
        RefreshOfferButton();
    // The timeout was already started when the popup opened. Starting it again here makes it count
    // from the closing, however long the popup stayed open.
    offer.StartPopupTimeout();
}

void SpecialOfferController::OnPurchaseSuccess()
{
    // The pointer is a QPointer and turns null once the popup is destroyed, so a payment that
    // completes later still reaches GetRewards. The popup animates its own copy of the rewards;
    // the crediting happens below.
    if (mSpecialOfferPopup)
        mSpecialOfferPopup->OnPurchaseSuccess();
    GetRewards();
    RefreshOfferButton();
}

void SpecialOfferController::GetRewards()
{
    // No popup has promised anything when the payment was made in an earlier run.
    const SpecialOfferRewards rewards = std::exchange(mPendingRewards, std::nullopt).value_or(ConfiguredRewards());
    if (rewards.Coins > 0)
        Currency::Instance()->AddGhostly(rewards.Coins, "SpecialOfferPopup");
    if (rewards.HasClovers())
        UserData::Instance().IncreaseLuckyCharm(rewards.Clovers);
    Services::AdService()->DisableAds();
}

void SpecialOfferController::OnAdsDisabled()
{
    SetNoAdsButton(false);
    SetOfferButton(false);
}

void SpecialOfferController::RefreshOfferButton()
{
    const bool special = mSpecialOffer.IsLive();
    // The button has room for one percentage: if both offers are live it is the special offer's
    // configured discount, and if only the skips offer is live it is 40.
    mDiscount = special ? AppConfig::GetSpecialOfferDiscount() : GetRemoveAdsDiscount();
    SetOfferButton(special || mRemoveAdsOffer.IsLive());
    RefreshNoAdsButton();
}

void SpecialOfferController::RefreshNoAdsButton()
{
    // A live offer of either kind hides this button, so after a refresh it does not stand beside
    // the offer button.
    SetNoAdsButton(PlayerPrefsHelper::CheckAdsAllowed() && !AppDataContainer::Instance().IsChinaBuild() &&
                   !mRemoveAdsOffer.IsLive() && !mSpecialOffer.IsLive());
}

void SpecialOfferController::SetOfferButton(bool shown)
{
    mOfferButtonShown = shown;
    emit changed();
}

void SpecialOfferController::SetNoAdsButton(bool shown)
{
    mNoAdsButtonShown = shown;
    emit changed();
}

void SpecialOfferController::TryToAutoShowOfferPopup()
{
    // Both offers are stepped before anything below reads them; otherwise the buttons and DueOffer
    // would go by a phase that is already over.
    const auto special = UpdateAndGetIsOfferCurrentlyAvailable();
    const auto removeAds = UpdateAndGetIsRemoveAdsOfferCurrentlyAvailable();
    auto& analytics = Sdk::Get<Sdk::IProductAnalytics>();
    analytics.SetUserProperty("offerAvailable", special.Available);
    analytics.SetUserProperty("skipsOfferAvailable", removeAds.Available);

    RefreshOfferButton();
    // This may be called again while a routine is still polling. The flag keeps a second one from
    // starting and opening the popup twice.
    if (!mWaiting && DueOffer())
        GetScope().Run(WaitToShowOffer());
}

const TimedOffer* SpecialOfferController::DueOffer() const
{
    // A live special offer in its timeout gives null and does not fall through to the skips offer,
    // so that one cannot open by itself until the special offer has stopped being live.
    if (mSpecialOffer.IsLive())
        return IsSpecialOfferPopupTimeoutActive() ? nullptr : &mSpecialOffer;
    return mRemoveAdsOffer.IsLive() && !IsRemoveAdsPopupTimeoutActive() ? &mRemoveAdsOffer : nullptr;
}

Task<> SpecialOfferController::WaitToShowOffer()
{
    mWaiting = true;
    // The test comes before the delay, so an idle menu gets its popup at once, and a busy one is
    // asked again every 500 ms.
    while (!IsMenuIdle())
        co_await DelayReal(IDLE_CHECK_INTERVAL);
    // Cleared before the offer is looked up again, so that a later call can start a new wait even
    // if nothing is due now.
    mWaiting = false;

    // The player may have paid, been given skips or seen the popup in the meantime.
    if (const TimedOffer* offer = DueOffer(); offer == &mSpecialOffer)
        ShowSpecialOfferPopup(false);
    else if (offer)
        ShowRemoveAdsPopup(false);
}

}

#include "moc_SpecialOfferController.cpp"
