#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Scope.h"
#include "monetization/ads/AdContracts.h"
#include "monetization/analytics/contracts/AdAnalytics.h"

#include <functional>
#include <string>

namespace Corvana::Framework
{

/// What the modules of all ad formats share: the consent guard and the calls to analytics.
/// The consent service and the tracker may be null, and must otherwise outlive the module.
class AbstractAd : public virtual IAdModule, public Engine::Scoped
{
public:
    bool IsShowing() const override { return _isShowing; }
    const std::string& Placement() const override { return _placement; }

protected:
    using StatusTracker = IAdStatusAnalyticsTracker;

    AbstractAd(AdFormat adFormat, Ads::IConsentService* consentService, IAdAnalyticsTracker* analyticsTracker);

    virtual void OnAdLoaded(const AdImpressionInfo& info);
    virtual void OnAdClicked(const AdImpressionInfo& info);

    /// Runs `action` now, or once the consent status is known.
    void CheckConsentAndRun(std::function<void()> action);
    /// Whether `CheckConsentAndRun` would run an action now.
    bool ConsentKnown() const;

    /// A tracker's error is reported and goes no further, so that it cannot leave the game frozen under an ad.
    template <typename Contract, typename Properties>
    void Track(void (StatusTracker::*call)(Contract&), const Properties& properties) const
    {
        if (auto* tracker = dynamic_cast<StatusTracker*>(_analyticsTracker))
            Engine::RunGuarded([&] { (tracker->*call)(properties); });
    }

    const AdFormat _adFormat;
    std::string _placement;
    bool _isShowing = false;
    bool _initialized = false;

private:
    Ads::IConsentService* _consentService;
    IAdAnalyticsTracker* _analyticsTracker;
};

}
