#include "vessra/services/modules/AbstractVessraApiService.h"

#include "vessra/services/communicator/VessraCommunicatorRequest.h"

#include <utility>

namespace Corvana::Vessra::Api
{

AbstractVessraApiService::AbstractVessraApiService(VessraCommunicator& communicator, AuthSubsystem& auth)
    : _communicator(communicator), _auth(auth)
{
}

RequestPtr AbstractVessraApiService::CreateRequest(std::string messageType, VessraObjectPtr data)
{
    return CreateApiRequest(_communicator, _auth, std::move(messageType), std::move(data));
}

void AbstractVessraApiService::AddMergeableRequestType(VessraRequestDescriptor descriptor)
{
    _communicator.MergeableRequestTypes().push_back(std::move(descriptor));
}

void AbstractVessraApiService::AddModule(VessraApiModule& module)
{
    _modules.push_back(&module);
}

void AbstractVessraApiService::RemoveModule(VessraApiModule& module)
{
    std::erase(_modules, &module);
}

}
