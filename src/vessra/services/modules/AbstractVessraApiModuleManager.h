#pragma once

#include "engine/core/Scope.h"
#include "vessra/services/modules/AbstractVessraApiService.h"

#include <string>

namespace Corvana::Vessra::Api
{

/// The base of whatever mirrors a feature of the backend: it hears every message until it, or its communicator, is
/// disposed. Main thread only.
class AbstractVessraApiModuleManager
{
public:
    AbstractVessraApiModuleManager(VessraCommunicator& communicator, RequestFactoryMethod requestFactory);
    virtual ~AbstractVessraApiModuleManager() = default;

    /// A second call does nothing.
    virtual void Dispose();

protected:
    virtual void OnVessraCommunicatorPreDestroy();
    /// `data` is null when the message had none.
    virtual void OnVessraMessageReceived(const std::string& messageType, const std::string& errorCode,
                                         const VessraObjectPtr& data, int requestId) = 0;

    /// Sends a request whose reply comes back as any other message does. False once disposed, or if none could be made.
    bool Send(const std::string& messageType, VessraObjectPtr data = nullptr) const;

    /// Ends with the manager's disposal. A listener may dispose or destroy the context, so whatever goes on after an
    /// event or a callback checks this first.
    Engine::Lifetime GetLifetime() const { return _subscriptions.GetLifetime(); }

    /// Null once disposed.
    VessraCommunicator* _vessraCommunicator;
    const RequestFactoryMethod _requestFactory;

private:
    Engine::Scope _subscriptions;
};

}
