/*
 * Ties the log reporter to its context and ends the connection and the recording together.
 */
#include "vessra/services/context/VessraContext.h"

#include "vessra/services/communicator/VessraCommunicatorRequest.h"

#include <utility>

namespace Corvana::Vessra
{

VessraContext::VessraContext(Core core) : _core(std::move(core))
{
    LogReporter().SetVessraContext(*this);
}

VessraContext::~VessraContext()
{
    VessraContext::Dispose();
}

RequestPtr VessraContext::CreateRequest(std::string messageType, VessraObjectPtr data)
{
    return CreateApiRequest(Communicator(), Auth(), std::move(messageType), std::move(data));
}

void VessraContext::Dispose()
{
    // The flag goes up before the work, so a nested call made during the communicator's disposal
    // returns at once.
    if (std::exchange(_disposed, true))
        return;

    Communicator().Dispose();
    LogReporter().Dispose();
}

}
