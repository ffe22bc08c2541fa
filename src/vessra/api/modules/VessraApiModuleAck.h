#pragma once

#include "vessra/api/modules/RequestModule.h"

namespace Corvana::Vessra::Api
{

/// Acknowledges a message by hand. The client already does so for every message that asks for it.
class VessraApiModuleAck : public RequestModule
{
public:
    using AckCallback = StatusCallback;

    using RequestModule::RequestModule;

    bool Ack(int ackID, AckCallback callback = {});
};

}
