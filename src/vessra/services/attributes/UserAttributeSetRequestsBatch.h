#pragma once

#include "engine/core/OrderedMap.h"
#include "vessra/core/message/VessraValue.h"
#include "vessra/services/attributes/VessraApiUserAttributeBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The changes that wait to be sent, one for each key, in the order in which the keys first changed.
class UserAttributeSetRequestsBatch
{
public:
    using SetCallback = VessraApiUserAttributeBase::SetCallback;

    struct Message
    {
        std::string Type;
        VessraObjectPtr Data;
        std::vector<SetCallback> Callbacks;
    };

    /// The last value for a key wins, while its callbacks add up.
    void AddSetRequest(const std::string& key, VessraValue val, SetCallback callback);

    /// Empties the batch into one message, if it holds anything.
    std::optional<Message> TryFlush();

private:
    struct SetRequest
    {
        VessraValue value;
        std::vector<SetCallback> callbacks;
    };

    Engine::OrderedMap<std::string, SetRequest> _setRequests;
};

}
