#pragma once

#include "vessra/services/communicator/VessraCommunicator.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra
{
class AuthSubsystem;
}

namespace Corvana::Vessra::Api
{

class VessraApiModule;

using RequestFactoryMethod = std::function<RequestPtr(std::string messageType, VessraObjectPtr data)>;

/// What a context's request modules share: the way to make requests and to hear messages. Main thread only.
class AbstractVessraApiService
{
public:
    /// Both must outlive the service.
    AbstractVessraApiService(VessraCommunicator& communicator, AuthSubsystem& auth);
    AbstractVessraApiService(const AbstractVessraApiService&) = delete;
    AbstractVessraApiService& operator=(const AbstractVessraApiService&) = delete;
    virtual ~AbstractVessraApiService() = default;

    /// Never null. Nothing is sent until its `Request` is called.
    RequestPtr CreateRequest(std::string messageType, VessraObjectPtr data = nullptr);

    /// Subscribes the method once only, after all others, for as long as `owner->GetScope()` lasts.
    template <typename Owner, typename Method>
    void SubscribeOnMessageReceived(Owner* owner, Method method)
    {
        _communicator.MessageReceived.MoveToEnd(owner, method);
    }

    /// The first module that is a `TModule`, or null.
    template <typename TModule>
    TModule* TryGetModule() const
    {
        for (VessraApiModule* module : _modules)
        {
            if (auto* found = dynamic_cast<TModule*>(module))
                return found;
        }
        return nullptr;
    }

protected:
    void AddMergeableRequestType(VessraRequestDescriptor descriptor);

private:
    friend class VessraApiModule;
    void AddModule(VessraApiModule& module);
    void RemoveModule(VessraApiModule& module);

    VessraCommunicator& _communicator;
    AuthSubsystem& _auth;
    std::vector<VessraApiModule*> _modules;
};

}
