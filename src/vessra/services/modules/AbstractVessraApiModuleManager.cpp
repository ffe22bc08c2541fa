/*
 * Connects a manager to its communicator's messages and coming destruction, and sends requests
 * through the given factory. Both subscriptions share one scope, so clearing it ends them
 * together.
 */
#include "vessra/services/modules/AbstractVessraApiModuleManager.h"

#include <utility>

namespace Corvana::Vessra::Api
{

AbstractVessraApiModuleManager::AbstractVessraApiModuleManager(VessraCommunicator& communicator,
                                                               RequestFactoryMethod requestFactory)
    : _vessraCommunicator(&communicator), _requestFactory(std::move(requestFactory))
{
    communicator.MessageReceived.Add(_subscriptions, this, &AbstractVessraApiModuleManager::OnVessraMessageReceived);
    communicator.PreDestroy.Add(_subscriptions, this, &AbstractVessraApiModuleManager::OnVessraCommunicatorPreDestroy);
}

void AbstractVessraApiModuleManager::Dispose()
{
    _subscriptions.Clear();
    _vessraCommunicator = nullptr;
}

bool AbstractVessraApiModuleManager::Send(const std::string& messageType, VessraObjectPtr data) const
{
    // The cleared pointer marks disposal, so the factory is not called after it.
    const RequestPtr request = _vessraCommunicator ? _requestFactory(messageType, std::move(data)) : nullptr;
    if (request)
        request->Request();
    return request != nullptr;
}

void AbstractVessraApiModuleManager::OnVessraCommunicatorPreDestroy()
{
    // The call is virtual, so a derived manager's own cleanup runs too.
    Dispose();
}

}
