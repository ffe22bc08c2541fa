#pragma once

#include "framework/container/ApplicationListeners.h"
#include "monetization/ads/consent/IConsentService.h"

#include <functional>
#include <string>

namespace Corvana::Framework
{

class IAdModule
{
public:
    virtual ~IAdModule() = default;

    virtual bool IsShowing() const = 0;
    /// The location given to the last show.
    virtual const std::string& Placement() const = 0;
};

class IFullscreenAd : public virtual IAdModule
{
public:
    virtual bool IsReady() const = 0;
    virtual void Init() = 0;
    virtual void Load() = 0;
};

class IInterstitialAd : public virtual IFullscreenAd, public IOnApplicationPauseListener
{
public:
    /// Gets true when the ad was shown and closed, false when it was refused or failed. May be empty.
    using Callback = std::function<void(bool shown)>;

    virtual bool Allowed() const = 0;
    virtual void SetAllowed(bool allowed) = 0;

    /// The least time from the close of one ad to the next.
    virtual int ShowIntervalSeconds() const = 0;
    virtual void SetShowIntervalSeconds(int seconds) = 0;

    /// Whether coming back to the application may show an ad at all.
    virtual bool ShowOnAppUnpause() const = 0;
    virtual void SetShowOnAppUnpause(bool show) = 0;

    /// Restarts the interval at the next resume, once.
    virtual bool ResetTimerOnAppUnpaused() const = 0;
    virtual void SetResetTimerOnAppUnpaused(bool reset) = 0;

    /// False spares the next resume its ad, once.
    virtual bool TriggerOnAppUnpaused() const = 0;
    virtual void SetTriggerOnAppUnpaused(bool trigger) = 0;

    bool Show(const std::string& location, Callback callback) { return Show(false, location, std::move(callback)); }
    /// True when an ad is on its way. `force` ignores the interval.
    virtual bool Show(bool force, const std::string& location, Callback callback) = 0;

    virtual void ResetTimer() = 0;
    /// Whether an ad is allowed, loaded and due. It starts no load.
    virtual bool CheckShowConditions() = 0;
};

class IRewardedAd : public virtual IFullscreenAd, public IOnApplicationPauseListener
{
public:
    /// `reward` is the text given to `Show`. May be empty.
    using Callback = std::function<void(bool success, const std::string& reward)>;

    virtual bool ResetIntersitialTimerOnShow() const = 0;
    virtual void SetResetIntersitialTimerOnShow(bool reset) = 0;

    virtual bool TriggerInterstitialOnAppUnpaused() const = 0;
    virtual void SetTriggerInterstitialOnAppUnpaused(bool trigger) = 0;

    /// True when a video is on its way; a `RewardedAdResultEvent` then follows, however it ends.
    virtual bool Show(const std::string& reward, const std::string& location, Callback callback) = 0;
};

class IBannerAd : public virtual IAdModule
{
public:
    /// Turning it off does not hide a banner that is showing.
    virtual bool Allowed() const = 0;
    virtual void SetAllowed(bool allowed) = 0;

    virtual bool CanChangeState() const = 0;
    virtual void SetCanChangeState(bool canChange) = 0;

    virtual bool VisibleByContext() const = 0;
    virtual void SetVisibleByContext(bool visible) = 0;

    virtual void Init() = 0;
    virtual void Refresh() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IAdService : public IOnApplicationPauseListener
{
public:
    virtual IInterstitialAd& Interstitial() = 0;
    virtual IRewardedAd& Rewarded() = 0;
    virtual IBannerAd& Banner() = 0;
    virtual Ads::IConsentStatusHolder& Consent() = 0;

    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShowDebugView() = 0;
};

}
