/*
 * Merges repeated changes by key and turns them into a message of one of two shapes: a lone key
 * goes as a plain "attr.set", several as a list in "attr.setMulti".
 */
#include "vessra/services/attributes/UserAttributeSetRequestsBatch.h"

#include "vessra/core/message/VessraObject.h"

#include <utility>

namespace Corvana::Vessra::Api
{

void UserAttributeSetRequestsBatch::AddSetRequest(const std::string& key, VessraValue val, SetCallback callback)
{
    SetRequest& request = _setRequests[key];
    request.value = std::move(val);
    if (callback)
        request.callbacks.push_back(std::move(callback));
}

std::optional<UserAttributeSetRequestsBatch::Message> UserAttributeSetRequestsBatch::TryFlush()
{
    // Leaves the batch empty before the message is built. Setting a=1, b=2 and a=3 gives two
    // entries, a=3 and b=2, with the callbacks ordered by key: both of a's, then b's.
    const auto requests = std::exchange(_setRequests, {});
    if (requests.empty())
        return std::nullopt;

    if (requests.size() == 1)
    {
        const auto& [key, request] = *requests.begin();
        return Message{"attr.set", VessraObject::Make({{"key", key}, {"val", request.value}}), request.callbacks};
    }

    VessraList attrs;
    std::vector<SetCallback> callbacks;
    for (const auto& [key, request] : requests)
    {
        attrs.emplace_back(VessraObject::Make({{"key", key}, {"val", request.value}, {"action", "set"}}));
        callbacks.insert(callbacks.end(), request.callbacks.begin(), request.callbacks.end());
    }
    return Message{"attr.setMulti", VessraObject::Make({{"data", std::move(attrs)}}), std::move(callbacks)};
}

}
