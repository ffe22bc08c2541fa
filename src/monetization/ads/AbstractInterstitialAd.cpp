/*
 * Decides whether an interstitial may show and sees that its caller gets an answer. An accepted
 * `Show` sets `_isShowing`, waits for consent and reaches `DoShow`, which stops game time and
 * calls the network. `OnAdClosed` or `OnAdShowFailed` then answers the stored callback. Coming
 * back to the app may start a show, or end one whose close was not reported; the callback then
 * waits for a late report or the next `DoShow`.
 */
#include "monetization/ads/AbstractInterstitialAd.h"

#include "engine/core/Format.h"
#include "monetization/ads/AdEvents.h"
#include "monetization/ads/AdTimeScaleController.h"

#include <utility>

namespace Corvana::Framework
{

using Engine::Format;

AbstractBaseInterstitialAd::AbstractBaseInterstitialAd(Ads::IConsentService* consentService,
                                                       IAdAnalyticsTracker* analyticsTracker)
    : AbstractFullscreenAd(AdFormat::Interstitial, consentService, analyticsTracker)
{
}

void AbstractBaseInterstitialAd::SetAllowed(bool allowed)
{
    // `Init` loads nothing while ads are forbidden, so the change to allowed has to start the
    // load.
    if (!std::exchange(_allowed, allowed) && allowed && !IsReady())
        Load();
}

void AbstractBaseInterstitialAd::SetTriggerOnAppUnpaused(bool trigger)
{
    if (std::exchange(_triggerOnAppUnpaused, trigger) != trigger)
        _logger->Log(Format("TriggerOnAppUnpaused = {0}", trigger));
}

void AbstractBaseInterstitialAd::Init()
{
    _logger->Log("Init");
    _initialized = true;
    if (_allowed)
        Load();
    else
        _logger->Log("Init - Not allowed");
}

bool AbstractBaseInterstitialAd::Show(bool force, const std::string& location, Callback callback)
{
    _logger->Log("Show");
    if (_isShowing)
        _logger->Log("Being shown already. Returning");
    else if (CheckCondition(force, true))
    {
        // Set before the wait for consent, so that a second `Show` during the wait is refused.
        // Returning true means accepted, not yet shown.
        _isShowing = true;
        CheckConsentAndRun([this, location, callback = std::move(callback)] { DoShow(location, callback); });
        return true;
    }

    // Both refusals end here. The callback is moved from only in the accepted branch, so it is
    // still intact.
    if (callback)
        callback(false);
    return false;
}

void AbstractBaseInterstitialAd::ResetTimer()
{
    _viewedTime = Engine::Time::UtcNow();
}

void AbstractBaseInterstitialAd::OnApplicationPause(bool pause)
{
    // Repeated reports of one state are dropped, and so is a first resume with no pause before it.
    if (std::exchange(_appPaused, pause) == pause)
        return;
    _logger->Log(Format("OnApplicationPause = {0}", pause));
    if (pause)
        return;

    // The request is used up by one resume. It runs before `Show`, so the restarted interval,
    // unless it is 0, holds back the ad for this resume.
    if (std::exchange(_resetTimerOnAppUnpaused, false))
        ResetTimer();
    // `Show` also returns false while an ad is up, which leads to the check for a lost close. A
    // show accepted just now skips that check and is not ended.
    if (!(_triggerOnAppUnpaused && _showOnAppUnpause && Show(false, {}, nullptr)))
    {
        _logger->Log("Unpause ad not shown");
        // An ad that was on screen when the app went away may never report its close. One that still waits for the
        // consent form has not been shown yet, and the form holds the game until it is answered.
        if (_isShowing && ConsentKnown())
            EndShowing();
    }
    // Switching the trigger off covers one resume only; it is armed again here.
    SetTriggerOnAppUnpaused(true);
}

void AbstractBaseInterstitialAd::OnAdLoaded(const AdImpressionInfo& info)
{
    AbstractFullscreenAd::OnAdLoaded(info);
    EventDispatcher::Dispatch(InterstitialAdReadyEvent());
}

void AbstractBaseInterstitialAd::OnAdOpened(const AdImpressionInfo& info)
{
    Track(&StatusTracker::TrackAdShown, AdShownAnalyticsEventProperties(info));
}

void AbstractBaseInterstitialAd::OnAdShowFailed(std::string_view error)
{
    // The base goes first, so `_isShowing` is already false when the caller hears of the failure.
    AbstractFullscreenAd::OnAdShowFailed(error);
    InvokeCallback(false);
}

void AbstractBaseInterstitialAd::OnAdClosed(const AdImpressionInfo& info)
{
    AbstractFullscreenAd::OnAdClosed(info);
    InvokeCallback(true);
    // The interval counts from the close, not the opening. A failed show leaves the timer alone.
    ResetTimer();
}

bool AbstractBaseInterstitialAd::CheckCondition(bool ignoreTimeout, bool loadIfNeeded)
{
    if (!_allowed)
    {
        _logger->Log("CheckCondition - Not allowed");
        return false;
    }

    const bool ready = IsReady();
    // `ignoreTimeout` skips the interval alone; permission and a ready ad are still required.
    if (ready && (ignoreTimeout || IntervalHasPassed()))
        return true;
    _logger->Log(ready ? "timeout - not showing" : "not ready");
    if (loadIfNeeded)
        Load();
    return false;
}

bool AbstractBaseInterstitialAd::IntervalHasPassed()
{
    // With no earlier ad the interval counts as passed. Seconds are cut to whole ones, so 44.9
    // counts as 44 and fails an interval of 45.
    const auto passed = _viewedTime ? duration_cast<std::chrono::seconds>(Engine::Time::UtcNow() - *_viewedTime).count()
                                    : _showIntervalSeconds;
    _logger->Log(Format("Time passed: {0} / {1} seconds", passed, _showIntervalSeconds));
    return passed >= _showIntervalSeconds;
}

void AbstractBaseInterstitialAd::DoShow(const std::string& location, Callback callback)
{
    _logger->Log("DoShow " + location);
    AdTimeScaleController::Zero();
    _placement = location;
    // A resume can end a show before the network does. Its caller is still owed an answer.
    const Callback overtaken = std::exchange(_callback, std::move(callback));
    // The new callback is in place before this call, in case the network reports from within it.
    // The overtaken caller is answered afterwards, so its code cannot come between.
    InvokeInternalShow();
    if (overtaken)
        overtaken(false);
}

void AbstractBaseInterstitialAd::InvokeCallback(bool success)
{
    // Emptied before the call, so a callback runs once and may start a show that stores its own.
    if (const Callback callback = std::exchange(_callback, nullptr))
        callback(success);
}

}
