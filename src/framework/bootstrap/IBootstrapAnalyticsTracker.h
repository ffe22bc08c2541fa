#pragma once

#include "engine/core/Json.h"

namespace Corvana::Framework
{

/// Receives the report of how long start-up took.
class IBootstrapAnalyticsTracker
{
public:
    virtual ~IBootstrapAnalyticsTracker() = default;

    /// `values` is an object of texts. `isDebug` marks the early report about a load that has not finished.
    virtual void TrackLoadProcess(const Engine::Json& values, bool isDebug) = 0;
};

}
