#include "vessra/api/context/BaseVessraApiContext.h"

#include <utility>

namespace Corvana::Vessra::Api
{

BaseVessraApiContext::BaseVessraApiContext(Core core, std::shared_ptr<AbstractVessraApiService> api,
                                           std::shared_ptr<VessraApiTables> tables, TimeZoneInfo serverTimeZone)
    : VessraContext(std::move(core)), _api(std::move(api)), _tables(std::move(tables)),
      _serverTimeZone(std::move(serverTimeZone))
{
    Communicator().ConnectionSucceeded.Add(_scope, this, &BaseVessraApiContext::OnCommunicatorConnected);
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

void BaseVessraApiContext::OnCommunicatorConnected()
{
    _scope.Run(_tables->Load());
}

}
