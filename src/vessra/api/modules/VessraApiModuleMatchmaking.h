/*
 * Offers a way in and out of the queue, and the `Start` event.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"

#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The queue in which players wait for a room.
class VessraApiModuleMatchmaking : public RequestModule
{
public:
    using AddCallback = StatusCallback;
    using RemoveCallback = StatusCallback;
    using StartHandler = void(const std::string& errorCode, int roomID, const std::vector<VessraObjectPtr>& users);

    explicit VessraApiModuleMatchmaking(AbstractVessraApiService& service);

    // The room arrives through this event and not through the callback of `Add`, which gets only
    // an error code.
    PushEvent<StartHandler> Start;

    bool Add(const std::string& typeID, AddCallback callback = {});
    bool Remove(RemoveCallback callback = {});
};

}
