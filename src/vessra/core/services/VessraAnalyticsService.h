/*
 * Creates trackers on demand and keeps them, together with the current hub, behind one lock.
 */
#pragma once

#include "vessra/core/services/IVessraAnalyticsService.h"

#include <map>
#include <mutex>

namespace Corvana::Vessra
{

/// Owns the analytics trackers of all backend contexts. Any thread may ask for one.
class VessraAnalyticsService final : public IVessraAnalyticsService
{
public:
    explicit VessraAnalyticsService(IVessraErrorsTracker* errorsTracker = nullptr) : _errorsTracker(errorsTracker) {}

    bool IsEnabled() const { return true; }

    VessraAnalyticsTracker& GetTracker(int contextId) override;
    void SetTracker(IVessraCommunicatorAnalyticsTracker* externalTracker) override;

private:
    IVessraErrorsTracker* _errorsTracker;

    // Guards the hub pointer and the map, but not the trackers' own state.
    std::mutex _trackersLock;
    IVessraCommunicatorAnalyticsTracker* _externalTracker = nullptr;
    // Map nodes do not move when others are added, so references from GetTracker stay valid.
    std::map<int, VessraAnalyticsTracker> _trackers;
};

}
