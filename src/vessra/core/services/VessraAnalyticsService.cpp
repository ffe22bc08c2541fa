/*
 * Keeps one tracker per context and passes hub changes on to all of them.
 */
#include "vessra/core/services/VessraAnalyticsService.h"

#include <vector>

namespace Corvana::Vessra
{

VessraAnalyticsTracker& VessraAnalyticsService::GetTracker(int contextId)
{
    const std::scoped_lock lock(_trackersLock);
    // Constructs a tracker only for a new context, with the current hub.
    return _trackers.try_emplace(contextId, *this, contextId, _errorsTracker, _externalTracker).first->second;
}

void VessraAnalyticsService::SetTracker(IVessraCommunicatorAnalyticsTracker* externalTracker)
{
    std::vector<VessraAnalyticsTracker*> existing;
    {
        const std::scoped_lock lock(_trackersLock);
        _externalTracker = externalTracker;
        for (auto& [contextId, tracker] : _trackers)
            existing.push_back(&tracker);
    }
    // Done after the lock is released, since each tracker may wait for the main thread and call
    // the hub, and the mutex is not recursive.
    for (auto* tracker : existing)
        tracker->SetExternalTracker(externalTracker);
}

}
