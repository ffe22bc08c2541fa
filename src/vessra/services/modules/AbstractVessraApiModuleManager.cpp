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

void AbstractVessraApiModuleManager::OnVessraCommunicatorPreDestroy()
{
    Dispose();
}

}
