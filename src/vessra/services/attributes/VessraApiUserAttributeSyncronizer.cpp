/*
 * Collects attribute changes behind a single timer. The first change starts the delay and later
 * ones only join the batch, so with 900 ms, changes at 0 and 600 ms leave together at 900, while
 * one at 1000 waits until 1900.
 */
#include "vessra/services/attributes/VessraApiUserAttributeSyncronizer.h"

#include "engine/core/Immortal.h"
#include "engine/core/Waits.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/services/modules/AbstractVessraApiService.h"

#include <utility>

namespace Corvana::Vessra::Api
{

VessraApiUserAttributeSyncronizer& VessraApiUserAttributeSyncronizer::Instance()
{
    static Engine::Immortal<VessraApiUserAttributeSyncronizer> instance;
    return *instance;
}

void VessraApiUserAttributeSyncronizer::AddSetRequest(AbstractVessraApiService& vessraApi, const std::string& key,
                                                      VessraValue val, VessraApiUserAttributeBase::SetCallback callback)
{
    _requests.AddSetRequest(key, std::move(val), std::move(callback));
    if (!std::exchange(_sendPending, true))
        _delayedSend.Run(DelayedSendSetRequests(vessraApi));
}

void VessraApiUserAttributeSyncronizer::Clear()
{
    _delayedSend.Clear();
    // The cancelled task can no longer reset this flag. Left true, it would keep later changes
    // from ever starting a timer.
    _sendPending = false;
    _requests = {};
}

Engine::Task<> VessraApiUserAttributeSyncronizer::DelayedSendSetRequests(AbstractVessraApiService& vessraApi)
{
    co_await Engine::DelayReal(VessraApiUserAttributeBase::RequestDelay);
    // Reset before the flush, so a change made while the request is being sent starts a delay of
    // its own.
    _sendPending = false;
    FlushRequests(vessraApi);
}

void VessraApiUserAttributeSyncronizer::FlushRequests(AbstractVessraApiService& vessraApi)
{
    auto message = _requests.TryFlush();
    if (!message)
        return;

    vessraApi.CreateRequest(message->Type, message->Data)
        ->Request(
            [callbacks = std::move(message->Callbacks)](const std::string& errorCode, const VessraObjectPtr& data) {
                const VessraObject& reply = OrEmpty(data);
                // Every callback of the batch gets the same error code, key and value, taken from
                // the one reply.
                for (const auto& callback : callbacks)
                    callback(errorCode, reply.SafeGetString("key"), reply["val"]);
            });
}

}
