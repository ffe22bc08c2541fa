/*
 * Adds to the full-screen ad the state that decides when an interstitial may appear. `Show` and
 * the return to the app are both judged by `CheckCondition`, and the accepted caller's callback is
 * kept until the result is known.
 */
#pragma once

#include "engine/core/Time.h"
#include "monetization/ads/AbstractFullscreenAd.h"

#include <optional>

namespace Corvana::Framework
{

/// The interstitial's rules: the interval between ads, the wait for consent, and the ad on coming back to the game.
class AbstractBaseInterstitialAd : public AbstractFullscreenAd, public IInterstitialAd
{
public:
    bool Allowed() const override { return _allowed; }
    void SetAllowed(bool allowed) override;
    int ShowIntervalSeconds() const override { return _showIntervalSeconds; }
    // Takes effect at the next check, also for the time that has already passed.
    void SetShowIntervalSeconds(int seconds) override { _showIntervalSeconds = seconds; }
    bool ShowOnAppUnpause() const override { return _showOnAppUnpause; }
    void SetShowOnAppUnpause(bool show) override { _showOnAppUnpause = show; }
    bool ResetTimerOnAppUnpaused() const override { return _resetTimerOnAppUnpaused; }
    // Holds for a single resume, which clears it.
    void SetResetTimerOnAppUnpaused(bool reset) override { _resetTimerOnAppUnpaused = reset; }
    bool TriggerOnAppUnpaused() const override { return _triggerOnAppUnpaused; }
    void SetTriggerOnAppUnpaused(bool trigger) override;

    // Unlike the base, starts no load while ads are not allowed.
    void Init() override;
    using IInterstitialAd::Show;
    // A refusal calls the callback with false before returning false. After true, the callback
    // comes later: true on a close, false on a failure or when a newer show overtakes it.
    bool Show(bool force, const std::string& location, Callback callback) override;
    void ResetTimer() override;
    // Only asks: it respects the interval and starts no load. It does not look at whether an ad is
    // up.
    bool CheckShowConditions() override { return CheckCondition(false, false); }
    void OnApplicationPause(bool pause) override;

protected:
    AbstractBaseInterstitialAd(Ads::IConsentService* consentService, IAdAnalyticsTracker* analyticsTracker);

    void OnAdLoaded(const AdImpressionInfo& info) override;
    void OnAdOpened(const AdImpressionInfo& info) override;
    void OnAdShowFailed(std::string_view error) override;
    void OnAdClosed(const AdImpressionInfo& info) override;

private:
    bool CheckCondition(bool ignoreTimeout, bool loadIfNeeded);
    bool IntervalHasPassed();
    void DoShow(const std::string& location, Callback callback);
    void InvokeCallback(bool success);

    int _showIntervalSeconds = 45;
    bool _allowed = true;
    bool _showOnAppUnpause = true;
    bool _resetTimerOnAppUnpaused = false;
    bool _triggerOnAppUnpaused = true;
    // The last state reported, kept to recognise repeats.
    bool _appPaused = false;
    // Empty until the first close or `ResetTimer`, and then no interval has to be waited out.
    std::optional<Engine::UtcTime> _viewedTime;
    // Set when the show goes to the network, not when it is accepted; null when nobody is owed an
    // answer.
    Callback _callback;
    // Separate from the base's logger and made at construction, so the setters can log before
    // `Init`.
    std::unique_ptr<ISimpleLogger> _logger = NoStackLoggerFactory::CreateLogger("AbstractInterstitialAd");
};

/// What a network's interstitial adapter derives from.
using AbstractInterstitialAd = AbstractBaseInterstitialAd;

}
