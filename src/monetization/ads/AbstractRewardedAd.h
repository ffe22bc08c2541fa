#pragma once

#include "monetization/ads/AbstractFullscreenAd.h"

#include <chrono>

namespace Corvana::Framework
{

/// The rewarded video's rules. Networks report the resume, the reward and the close in any order, so a video that has
/// closed without its reward gets half a second's grace before it counts as not watched.
class AbstractBaseRewardedAd : public AbstractFullscreenAd, public IRewardedAd
{
public:
    static constexpr const char* PREFS_REWARDED_ADS_COUNT = "rewardAdCount";

    bool ResetIntersitialTimerOnShow() const override { return _resetIntersitialTimerOnShow; }
    void SetResetIntersitialTimerOnShow(bool reset) override { _resetIntersitialTimerOnShow = reset; }
    bool TriggerInterstitialOnAppUnpaused() const override { return _triggerInterstitialOnAppUnpaused; }
    void SetTriggerInterstitialOnAppUnpaused(bool trigger) override { _triggerInterstitialOnAppUnpaused = trigger; }

    bool Show(const std::string& reward, const std::string& location, Callback callback) override;
    void OnApplicationPause(bool pause) override;

protected:
    /// `interstitialAd` may be null.
    AbstractBaseRewardedAd(IInterstitialAd* interstitialAd, Ads::IConsentService* consentService,
                           IAdAnalyticsTracker* analyticsTracker);

    void OnAdLoaded(const AdImpressionInfo& info) override;
    void OnAdClicked(const AdImpressionInfo& info) override;
    void OnAdOpened(const AdImpressionInfo& info) override;
    void OnAdRewarded(const AdImpressionInfo& info);
    void OnAdShowFailed(std::string_view error) override;
    void OnAdClosed(const AdImpressionInfo& info) override;

private:
    static constexpr std::chrono::milliseconds REWARD_GRACE{500};

    void DoShow(const std::string& reward, const std::string& location, Callback callback);
    void FinalizeShowDelayed(const AdImpressionInfo& info, const char* reason);
    void FinalizeShow(const AdImpressionInfo& info, const char* reason);

    IInterstitialAd* _interstitialAd;
    bool _resetIntersitialTimerOnShow = false;
    bool _triggerInterstitialOnAppUnpaused = false;
    bool _appPaused = false;
    int _rewardedAdsCount;

    std::string _reward;
    Callback _callback;
    bool _opened = false;
    bool _unpaused = false;
    bool _success = false;
    bool _resultOwed = false;

    std::unique_ptr<ISimpleLogger> _logger = NoStackLoggerFactory::CreateLogger("AbstractRewardedAd");
    Engine::Scope _finalization;
};

/// What a network's rewarded-video adapter derives from.
using AbstractRewardedAd = AbstractBaseRewardedAd;

}
