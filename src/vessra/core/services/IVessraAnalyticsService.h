#pragma once

#include "vessra/core/services/IVessraCommunicatorAnalyticsTracker.h"
#include "vessra/core/services/VessraAnalyticsTracker.h"

namespace Corvana::Vessra
{

class IVessraAnalyticsService
{
public:
    virtual ~IVessraAnalyticsService() = default;

    /// The one tracker of a backend context. It lives as long as the service.
    virtual VessraAnalyticsTracker& GetTracker(int contextId) = 0;

    /// Hands the hub to every tracker, present and future. A hub that goes away sets null first. Main thread only.
    virtual void SetTracker(IVessraCommunicatorAnalyticsTracker* externalTracker) = 0;
};

}
