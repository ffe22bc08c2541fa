#pragma once

#include "monetization/analytics/contracts/AnalyticsTrackers.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvana::Framework
{

class Config;

/// The modules registered with the hub, in order, and the ways a call is spread over them. A module's error ends the
/// call for the modules after it and reaches the caller.
class TrackerModules
{
public:
    /// Also links sources of attribution with its receivers. A module that is already here keeps its first key.
    void Add(std::shared_ptr<IAnalyticsTrackerModule> tracker, std::string configKey);

    bool Empty() const { return _trackers.empty(); }

    /// Switches each event module by its configuration key, and on if it has none. Leaves them as they are when no
    /// module has a key.
    void ApplySwitches(const Config& config) const;

    template <class Capability, class Action>
    void ForEachTracker(Action action) const
    {
        for (const Entry& entry : _trackers)
            if (auto* capable = dynamic_cast<Capability*>(entry.Module.get()))
                action(*capable);
    }

    /// A module that has both capabilities gets only the first action.
    template <class Capability, class Fallback, class Action, class FallbackAction>
    void ForEachTracker(Action action, FallbackAction fallbackAction) const
    {
        for (const Entry& entry : _trackers)
        {
            if (auto* capable = dynamic_cast<Capability*>(entry.Module.get()))
                action(*capable);
            else if (auto* fallback = dynamic_cast<Fallback*>(entry.Module.get()))
                fallbackAction(*fallback);
        }
    }

    /// Calls `operation` on the modules that have it.
    template <class Capability, class... Parameters>
    void Call(void (Capability::*operation)(Parameters...), const auto&... arguments) const
    {
        ForEachTracker<Capability>([&](Capability& tracker) { (tracker.*operation)(arguments...); });
    }

    /// Calls `operation` on the modules that have it, and sends the other event modules a named event in its place.
    template <class Capability, class Parameter>
    void CallOrSend(void (Capability::*operation)(Parameter), const auto& argument, const std::string& eventName,
                    const Engine::Json& properties) const
    {
        ForEachTracker<Capability, IEventAnalyticsTracker>(
            [&](Capability& tracker) { (tracker.*operation)(argument); },
            [&](IEventAnalyticsTracker& tracker) { tracker.TrackEvent(eventName, properties); });
    }

private:
    struct Entry
    {
        std::shared_ptr<IAnalyticsTrackerModule> Module;
        std::string EnabledConfigKey;
    };

    std::vector<Entry> _trackers;
};

}
