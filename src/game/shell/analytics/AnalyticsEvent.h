#pragma once

#include "engine/core/Json.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"

#include <array>
#include <cstddef>

namespace App
{

/// One row of the table of game events: a name and the keys of its properties. Calling it sends the event.
template <typename... Values>
class AnalyticsEvent
{
public:
    using Keys = std::array<const char*, sizeof...(Values)>;

    AnalyticsEvent(Corvana::Framework::IEventAnalyticsTracker* hub, const char* name, Keys keys = {})
        : mHub(hub), mName(name), mKeys(keys)
    {
    }

    void operator()(const Values&... values) const
    {
        Engine::Json properties;
        [[maybe_unused]] std::size_t index = 0;
        ((properties[mKeys[index++]] = values), ...);
        mHub->TrackEvent(mName, properties);
    }

private:
    Corvana::Framework::IEventAnalyticsTracker* mHub;
    const char* mName;
    Keys mKeys;
};

}
