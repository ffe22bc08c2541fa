#pragma once

#include "engine/core/Scope.h"
#include "vessra/services/modules/AbstractVessraApiService.h"

#include <string>
#include <utility>

namespace Corvana::Vessra::Api
{

/// The base of the modules, one for each feature of the backend. It is in its service's list for as long as it lives,
/// and must not outlive the service.
class VessraApiModule : public Engine::Scoped
{
public:
    explicit VessraApiModule(AbstractVessraApiService& service) : _vessraApiService(service)
    {
        service.AddModule(*this);
    }
    virtual ~VessraApiModule() { _vessraApiService.RemoveModule(*this); }

protected:
    RequestPtr CreateRequest(std::string messageType, VessraObjectPtr data = nullptr)
    {
        return _vessraApiService.CreateRequest(std::move(messageType), std::move(data));
    }

    template <typename Owner, typename Method>
    void SubscribeOnMessageReceived(Owner* owner, Method method)
    {
        _vessraApiService.SubscribeOnMessageReceived(owner, method);
    }

private:
    AbstractVessraApiService& _vessraApiService;
};

}
