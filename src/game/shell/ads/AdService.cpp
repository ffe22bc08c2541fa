/*
 * Puts the game's own rules in front of the mediation service: who has bought ads off, and how
 * many rounds must be played first. Interstitials and banners pass these checks, while rewarded
 * videos depend only on being ready. A rewarded video's outcome arrives as an event, and the
 * caller's callback waits in a single slot until then. Interstitials and banners start out
 * disallowed, until UpdateAdAllowedState reads the player's data.
 */
#include "game/shell/ads/AdService.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/storage/BuildSettings.h"
#include "engine/ui/Popups.h"
#include "framework/container/Descriptor.h"
#include "framework/container/IContainerLifeCycle.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "monetization/ads/AdEvents.h"
#include "sdk/ConsentForm.h"
#include "sdk/Installed.h"

#include <algorithm>
#include <utility>

namespace App
{

using namespace Corvana::Framework;
using Engine::BuildSettings;
using Engine::Console;
using Engine::Format;

namespace
{

// The names of the build settings that hold the ad units.
constexpr auto INTERSTITIAL_API_KEY = "adUnits.interstitial";
constexpr auto REWARDED_API_KEY = "adUnits.rewarded";
constexpr auto BANNER_API_KEY = "adUnits.banner";

constexpr int ROUNDS_BEFORE_BANNER = 2;

MediationAdServiceConfig AdUnits()
{
    return {.InterstitialAdUnit = BuildSettings::GetString(INTERSTITIAL_API_KEY),
            .RewardedAdUnit = BuildSettings::GetString(REWARDED_API_KEY),
            .BannerAdUnit = BuildSettings::GetString(BANNER_API_KEY)};
}

int RoundsPlayed()
{
    return UserData::Instance().totalGamesCount.Value();
}

bool AdsBoughtOff()
{
    return UserData::Instance().noAds.Value();
}

void ShowNoAdsPopup()
{
    Engine::Popups::Show("PopupNoAdsAvailable");
}

}

void AdService::Describe(Descriptor<AdService>& type)
{
    // These types match the constructor's parameters, in the same order.
    type.Constructor<IAdAnalyticsTracker*, Ads::IConsentService&, IContainerLifeCycle&>();
}

AdService::AdService(IAdAnalyticsTracker* analyticsTracker, Ads::IConsentService& consentService,
                     IContainerLifeCycle& lifeCycle)
    : MediationAdService(AdUnits(), analyticsTracker, consentService)
{
    consentService.RequestConsentInformation({});
    InitializeAdService(lifeCycle);
}

void AdService::InitializeAdService(IContainerLifeCycle& lifeCycle)
{
    Sdk::Get<Sdk::IConsentForm>().SetRaiseAdEventsOnMainThread(true);
    lifeCycle.OnContainerApplicationPause.Add(mUntilDisposed, this, &AdService::OnApplicationPause);
    // Comes before Initialize, so neither kind of ad is allowed while that runs.
    SetAdsAllowed(false);
    Initialize();
    EventDispatcher::AddListener<RewardedAdResultEvent>(this, &AdService::OnRewardedAdResult);
}

void AdService::UpdateAdAllowedState()
{
    SetAdsAllowed(!AdsBoughtOff());
}

void AdService::DisableAds()
{
    // The purchase is recorded first, since UpdateAdAllowedState reads it and would otherwise
    // allow ads again. Listeners are told last, when the ads are disallowed and the banner hidden.
    UserData::Instance().noAds.SetValue(true);
    UserData::Instance().hasPaid.SetValue(1);
    SetAdsAllowed(false);
    HideBanner();
    EventController::Invoke(EventMessage::OnAdsDisabled);
}

void AdService::SetAdsAllowed(bool allowed)
{
    // Rewarded videos are left out, so they stay available to a player who has bought ads off.
    Interstitial().SetAllowed(allowed);
    Banner().SetAllowed(allowed);
}

bool AdService::ShowRewardedVideo(RewardedCallback callback, const std::string& location)
{
    if (!Rewarded().IsReady())
    {
        // The caller hears of the failure twice, through the callback before this method returns
        // and through the result, so it should act on only one of them.
        if (callback)
            callback(false);
        ShowNoAdsPopup();
        return false;
    }
    // In this order, because starting a video may first settle the previous one, whose caller is still in the slot.
    Rewarded().Show({}, location, {});
    mRewardedCallback = std::move(callback);
    return true;
}

bool AdService::RequireRewardedVideo()
{
    if (Rewarded().IsReady())
        return true;
    // Starts a load for a later try; this call still reports false.
    Rewarded().Load();
    ShowNoAdsPopup();
    return false;
}

void AdService::OnRewardedAdResult(const RewardedAdResultEvent& event)
{
    // A video watched to its reward also restarts the interstitial's timer; a failed one leaves it
    // running.
    if (event.Success)
        ResetInterstitialTimer();
    // The slot is emptied before the call, so a callback that starts another video can fill it
    // without losing the new entry.
    if (const RewardedCallback callback = std::exchange(mRewardedCallback, nullptr))
        callback(event.Success);
}

bool AdService::CheckInterstitialAvailableByRound() const
{
    // The count must exceed the setting, and 1 at the least: a setting of 3 allows interstitials
    // from 4 games on, a setting of 0 from 2.
    return RoundsPlayed() > std::max(AppConfig::GetAdRoundForInters(), 1);
}

bool AdService::ShowInterstitial(const std::string& location, IInterstitialAd::Callback callback)
{
    Console::Info(Format("[AdService] ShowInterstitial. totalGamesCount: {0}", RoundsPlayed()));
    // On this path the callback is dropped without being called, so the caller has to go by the
    // false result.
    if (AdsBoughtOff() || !CheckInterstitialAvailableByRound())
        return false;
    Console::Info(
        Format("[AdService] ShowInterstitial. adService.Interstitial.Allowed: {0}", Interstitial().Allowed()));
    return Interstitial().Show(location, std::move(callback));
}

void AdService::ResetInterstitialTimer()
{
    Interstitial().ResetTimer();
}

void AdService::ShowBanner()
{
    Console::Info(Format("[AdService] ShowBanner. totalGamesCount: {0}", RoundsPlayed()));
    // With 0 or 1 games counted there is no banner; from 2 on it may show.
    if (AdsBoughtOff() || RoundsPlayed() < ROUNDS_BEFORE_BANNER)
        return;
    Console::Info(Format("[AdService] ShowBanner. adService.Banner.Allowed: {0}", Banner().Allowed()));
    Banner().Show();
}

void AdService::HideBanner()
{
    Console::Info("[AdService] Banner Hide");
    Banner().Hide();
}

void AdService::OnApplicationPause(bool pause)
{
    // Pauses reach the base class only once enough rounds have been played for interstitials.
    if (CheckInterstitialAvailableByRound())
        MediationAdService::OnApplicationPause(pause);
}

}
