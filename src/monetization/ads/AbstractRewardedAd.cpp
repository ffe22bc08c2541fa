/*
 * Shows a rewarded video and delivers one result for each accepted show. Being on screen and owing
 * a result end separately: `_isShowing` falls when the ad goes, `_resultOwed` when `FinalizeShow`
 * runs. A reward finalizes at once, while a close starts a grace period in which a late reward can
 * still turn the result into a success. Results go to the callback first, then out as an event,
 * and only successes are counted and tracked.
 */
#include "monetization/ads/AbstractRewardedAd.h"

#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "monetization/ads/AdEvents.h"
#include "monetization/ads/AdTimeScaleController.h"

#include <utility>

namespace Corvana::Framework
{

using Engine::Preferences;

AbstractBaseRewardedAd::AbstractBaseRewardedAd(IInterstitialAd* interstitialAd, Ads::IConsentService* consentService,
                                               IAdAnalyticsTracker* analyticsTracker)
    : AbstractFullscreenAd(AdFormat::Rewarded, consentService, analyticsTracker), _interstitialAd(interstitialAd),
      _rewardedAdsCount(Preferences::GetInt(PREFS_REWARDED_ADS_COUNT))
{
}

bool AbstractBaseRewardedAd::Show(const std::string& reward, const std::string& location, Callback callback)
{
    _logger->Log("Show");
    // The last video may still be in its grace period, whose end must not be taken for this one's result.
    if (_resultOwed && !_isShowing && IsReady())
        FinalizeShow({}, "closed");

    // Checked after the older result has gone out, because its callback may have started a show of
    // its own.
    if (_isShowing)
    {
        _logger->Log("Being shown already. Returning");
        if (callback)
            callback(false, reward);
        return false;
    }

    if (!IsReady())
    {
        _logger->Log("is NOT READY");
        if (callback)
            callback(false, reward);
        EventDispatcher::Dispatch(RewardedAdNotAvailableEvent());
        Load();
        return false;
    }

    // All flags are set before `DoShow`, since reports from the network are judged by them. A
    // leftover `_success` would reward this video for the last one.
    _isShowing = _resultOwed = true;
    _success = _opened = _unpaused = false;
    _logger->Log("is READY");
    DoShow(reward, location, std::move(callback));
    return true;
}

void AbstractBaseRewardedAd::OnApplicationPause(bool pause)
{
    if (std::exchange(_appPaused, pause) == pause || pause)
        return;
    _logger->Log("Application unpaused");
    if (!_isShowing)
        return;
    // If the video had opened, a resume means it is gone, so time runs again while the result
    // stays owed. If not, the flag lets `OnAdOpened` deal with it.
    _unpaused = true;
    if (_opened)
        EndShowing();
}

void AbstractBaseRewardedAd::OnAdLoaded(const AdImpressionInfo& info)
{
    AbstractFullscreenAd::OnAdLoaded(info);
    EventDispatcher::Dispatch(RewardedAdReadyEvent());
}

void AbstractBaseRewardedAd::OnAdClicked(const AdImpressionInfo& info)
{
    _logger->Log("OnAdClicked");
    AbstractFullscreenAd::OnAdClicked(info);
}

void AbstractBaseRewardedAd::OnAdOpened(const AdImpressionInfo& info)
{
    _logger->Log("OnAdOpened");
    // An opening reported after the show has ended must not stop game time, as nothing may follow
    // to start it again.
    if (!_isShowing)
    {
        _logger->Log("Not being shown - force finalizing");
        _success = false;
        return FinalizeShow(info, "fail");
    }

    _opened = true;
    // Time stops when the video opens, not when the show is accepted.
    AdTimeScaleController::Zero();
    // The resume came before this report, so the result is settled after the grace period without
    // waiting for a close.
    if (_unpaused)
        FinalizeShowDelayed(info, "unpaused");
}

void AbstractBaseRewardedAd::OnAdRewarded(const AdImpressionInfo& info)
{
    _logger->Log("OnAdRewarded " + _reward);
    // The video may still be up here. Its close later finds no result owed and only ends the show
    // and loads the next ad.
    _success = true;
    FinalizeShow(info, "success");
}

void AbstractBaseRewardedAd::OnAdShowFailed(std::string_view error)
{
    AbstractFullscreenAd::OnAdShowFailed(error);
    // A result already given, say for a reward, is not followed by a second one.
    if (_resultOwed)
        FinalizeShow({}, "fail");
}

void AbstractBaseRewardedAd::OnAdClosed(const AdImpressionInfo& info)
{
    AbstractFullscreenAd::OnAdClosed(info);
    // Waits, because the network may report the reward after the close.
    if (_resultOwed)
        FinalizeShowDelayed(info, "closed");
}

void AbstractBaseRewardedAd::DoShow(const std::string& reward, const std::string& location, Callback callback)
{
    _logger->Log("DoShow");
    // The return from the video may reach the interstitial as a resume, so it is told beforehand
    // whether to show an ad on it and whether to restart its interval.
    if (_interstitialAd)
    {
        _interstitialAd->SetTriggerOnAppUnpaused(_triggerInterstitialOnAppUnpaused);
        if (_resetIntersitialTimerOnShow)
            _interstitialAd->SetResetTimerOnAppUnpaused(true);
    }
    _placement = location;
    _reward = reward;
    _callback = std::move(callback);
    InvokeInternalShow();
}

// The first timer stands: a close after a resume does not extend the wait. `reason` is kept as a
// bare pointer until the timer runs, so pass a string literal.
void AbstractBaseRewardedAd::FinalizeShowDelayed(const AdImpressionInfo& info, const char* reason)
{
    if (!_finalization.HasTasks())
        _finalization.After(REWARD_GRACE, [this, info, reason] { FinalizeShow(info, reason); }, Engine::Clock::Real);
}

void AbstractBaseRewardedAd::FinalizeShow(const AdImpressionInfo& info, const char* reason)
{
    _logger->Log(Engine::Format("FinalizeShow success = {0} - {1}", _success, reason));
    // Drops a waiting finalization, which would otherwise deliver a second result.
    _finalization.Clear();
    _resultOwed = false;

    // Whoever hears the result may throw, or start the next show; so the result is copied, and time runs first.
    const RewardedAdResultEvent result{{}, _success, _reward};
    // After a success the video may still be on screen, so time stays stopped until the close or a
    // resume.
    if (!result.Success)
        EndShowing();
    // Emptied before the call, so that a show started by the callback keeps the callback it
    // stores.
    if (const Callback callback = std::exchange(_callback, nullptr))
        callback(result.Success, result.Reward);
    EventDispatcher::Dispatch(result);

    if (!result.Success)
        return;
    // Raised before it is saved, so a stored 4 becomes 5 both in the preferences and in the report
    // below.
    Preferences::SetInt(PREFS_REWARDED_ADS_COUNT, ++_rewardedAdsCount);
    Track(&StatusTracker::TrackAdShown, RewardedAdShownAnalyticsEventProperties(info, _rewardedAdsCount));
}

}
