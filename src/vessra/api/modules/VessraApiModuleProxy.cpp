/*
 * Reads and writes byte arrays by number; the messages are named `blob`, and `data` is the field
 * both ways.
 */
#include "vessra/api/modules/VessraApiModuleProxy.h"

#include <utility>

namespace Corvana::Vessra::Api
{

bool VessraApiModuleProxy::Get(int i, GetCallback callback)
{
    return Send("blob.get", {{"i", i}}, std::move(callback), ERROR_CODE, "data");
}

bool VessraApiModuleProxy::Set(int i, const BytesPtr& data, SetCallback callback)
{
    return Send("blob.set", {{"i", i}, {"data", data}}, std::move(callback), ERROR_CODE);
}

}
