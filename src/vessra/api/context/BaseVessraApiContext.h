#pragma once

#include "engine/core/Scope.h"
#include "vessra/api/context/TimeZoneInfo.h"
#include "vessra/services/context/VessraContext.h"
#include "vessra/services/modules/AbstractVessraApiService.h"
#include "vessra/services/tables/VessraApiTables.h"

#include <memory>

namespace Corvana::Vessra::Api
{

/// A context with an API service and tables, whichever game's they are. Until the tables are loaded, every new
/// connection tries to load them.
class BaseVessraApiContext : public VessraContext
{
public:
    BaseVessraApiContext(Core core, std::shared_ptr<AbstractVessraApiService> api,
                         std::shared_ptr<VessraApiTables> tables, TimeZoneInfo serverTimeZone);
    ~BaseVessraApiContext() override;

    const TimeZoneInfo& ServerTimeZone() const { return _serverTimeZone; }

    void Dispose() override;

private:
    void OnCommunicatorConnected();

    const std::shared_ptr<AbstractVessraApiService> _api;
    const std::shared_ptr<VessraApiTables> _tables;
    const TimeZoneInfo _serverTimeZone;
    Engine::Scope _scope;
};

}
