#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "vessra/services/attributes/UserAttributeSetRequestsBatch.h"

#include <string>

namespace Corvana::Vessra::Api
{

class AbstractVessraApiService;

/// Gathers the changes of all writable attributes in the process and sends them as one request, `RequestDelay` after
/// the first. A request that fails is not repeated. Main thread only.
class VessraApiUserAttributeSyncronizer
{
public:
    static VessraApiUserAttributeSyncronizer& Instance();

    /// The batch goes out through the service of its first change, so call `Clear` before a service is destroyed.
    void AddSetRequest(AbstractVessraApiService& vessraApi, const std::string& key, VessraValue val,
                       VessraApiUserAttributeBase::SetCallback callback);

    /// Drops what is pending, callbacks and all.
    void Clear();

private:
    Engine::Task<> DelayedSendSetRequests(AbstractVessraApiService& vessraApi);
    void FlushRequests(AbstractVessraApiService& vessraApi);

    UserAttributeSetRequestsBatch _requests;
    bool _sendPending = false;
    Engine::Scope _delayedSend;
};

}
