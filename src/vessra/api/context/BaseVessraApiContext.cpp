#include "vessra/api/context/BaseVessraApiContext.h"

#include <utility>

namespace Corvana::Vessra::Api
{

BaseVessraApiContext::BaseVessraApiContext(Core core, std::shared_ptr<AbstractVessraApiService> api,
                                           TimeZoneInfo serverTimeZone)
    : VessraContext(std::move(core)), _api(std::move(api)), _serverTimeZone(std::move(serverTimeZone))
{
}

BaseVessraApiContext::~BaseVessraApiContext()
{
    BaseVessraApiContext::Dispose();
}

void BaseVessraApiContext::Dispose()
{
    if (IsDisposed())
        return;

    _scope.Clear();
    VessraContext::Dispose();
}

}
