/*
 * Sends `ackID` and passes the reply's error code to the callback.
 */
#include "vessra/api/modules/VessraApiModuleAck.h"

#include <utility>

namespace Corvana::Vessra::Api
{

bool VessraApiModuleAck::Ack(int ackID, AckCallback callback)
{
    return Send("ack.ack", {{"ackID", ackID}}, std::move(callback), ERROR_CODE);
}

}
