/*
 * Registers analytics modules, links attribution sources with receivers, and switches event
 * modules on or off from the configuration. What a module can do is found by dynamic cast, so one
 * list serves modules of different kinds.
 */
#include "monetization/analytics/TrackerModules.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "framework/config/Config.h"
#include "framework/container/Type.h"

#include <algorithm>
#include <utility>

namespace Corvana::Framework
{

void TrackerModules::Add(std::shared_ptr<IAnalyticsTrackerModule> tracker, std::string configKey)
{
    // Compares the pointers, so two separate modules of the same type are both accepted.
    if (std::ranges::find(_trackers, tracker, &Entry::Module) != _trackers.end())
        return;
    _trackers.push_back({tracker, std::move(configKey)});

    // Links are made from whichever side arrives later: a new source is given the trackers already
    // in the list, and a new receiver is handed to the sources already there. The order of
    // registration therefore does not decide whether the two meet.
    if (auto* source = dynamic_cast<IAttributionAnalyticsSource*>(tracker.get()))
        ForEachTracker<IAttributionAnalyticsTracker>(
            [&](IAttributionReceiver& receiver) { source->RegisterAttributionTracker(receiver); });
    else if (auto* receiver = dynamic_cast<IAttributionReceiver*>(tracker.get()))
        ForEachTracker<IAttributionAnalyticsSource>(
            [&](IAttributionAnalyticsSource& known) { known.RegisterAttributionTracker(*receiver); });
}

void TrackerModules::ApplySwitches(const Config& config) const
{
    constexpr auto LOG_NAME = "BasicAnalyticsTracker";
    // One key anywhere is enough to go on, and then modules without a key are switched on too.
    // With keys "" and "x", where "x" is false, the first module is enabled and the second
    // disabled.
    if (std::ranges::all_of(_trackers, &std::string::empty, &Entry::EnabledConfigKey))
        return;

    for (const auto& [module, key] : _trackers)
    {
        auto* tracker = dynamic_cast<IEventAnalyticsTracker*>(module.get());
        if (!tracker)
            continue;
        // Dereferencing makes `typeid` give the module's actual class, not the interface.
        const std::string typeName = Type(typeid(*tracker)).Name();
        // An empty key is never looked up, and a key that the configuration lacks counts as true.
        const bool enabled = key.empty() || config.GetConfigValue<bool>(key, true);
        Engine::Console::Info(
            key.empty()
                ? Engine::Format("[{0}] No config key is specified for the tracker of type {1}. Set enabled = true",
                                 LOG_NAME, typeName)
                : Engine::Format("[{0}] tracker {1} enabled = {2}", LOG_NAME, typeName, enabled));
        tracker->SetEnabled(enabled);
    }
}

}
