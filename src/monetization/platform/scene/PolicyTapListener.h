#pragma once

#include "engine/scene/Component.h"
#include "framework/container/Service.h"
#include "monetization/analytics/contracts/PlatformAnalytics.h"

namespace Corvana::Framework
{

/// Reports where the player taps, and on what, until it is disposed. It outlasts scene loads.
class PolicyTapListener : public Engine::Component, public IDisposable
{
public:
    /// The stage owns the listener. The tracker must outlive it.
    static PolicyTapListener* Create(IPolicyTapAnalyticsTracker& analyticsTracker);

    void Dispose() override;

protected:
    void OnFrame() override;

private:
    IPolicyTapAnalyticsTracker* _analyticsTracker = nullptr;
};

}
