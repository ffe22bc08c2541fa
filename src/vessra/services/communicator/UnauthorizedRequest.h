#pragma once

#include "vessra/services/communicator/AbstractCommunicatorRequest.h"

#include <string>
#include <utility>

namespace Corvana::Vessra
{

/// A request that needs an open connection but no login.
class UnauthorizedRequest final : public AbstractCommunicatorRequest
{
public:
    /// Without a communicator it answers "notReady".
    static RequestPtr Create(VessraCommunicator* communicator, std::string messageType, VessraObjectPtr data = nullptr)
    {
        return Register(new UnauthorizedRequest(communicator, std::move(messageType), std::move(data)));
    }

private:
    using AbstractCommunicatorRequest::AbstractCommunicatorRequest;
};

}
