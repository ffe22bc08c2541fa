#pragma once

#include "engine/core/Scope.h"
#include "framework/container/Service.h"
#include "monetization/ads/AdContracts.h"
#include "monetization/platform/scene/PolicyTapListener.h"

#include <QPointer>

namespace Corvana::Framework
{

/// Knows whether the player has accepted the privacy policy, and takes consent to ads as acceptance. Until then it has
/// the player's taps reported, if the tracker takes them.
class PolicyService : public IDisposable
{
public:
    /// `analyticsTracker` may be null.
    PolicyService(IPolicyAnalyticsTracker* analyticsTracker, IAdService& adService);
    ~PolicyService() override { PolicyService::Dispose(); }

    /// What is saved.
    static bool GetPolicyApproved();

    /// Accepts for good.
    void SetPolicyApproved();

    bool Initialized() const { return _initialized; }
    void SetInitialized();
    void Dispose() override;

    bool PolicyApproved = GetPolicyApproved();

private:
    Engine::Task<> WaitForConsent(const Ads::IConsentStatusHolder* consent);

    IPolicyAnalyticsTracker* _analyticsTracker;
    bool _initialized = false;
    QPointer<PolicyTapListener> _tapListener;
    Engine::Scope _scope;
};

}
