#pragma once

#include "engine/core/Scope.h"
#include "vessra/api/context/TimeZoneInfo.h"
#include "vessra/services/context/VessraContext.h"
#include "vessra/services/modules/AbstractVessraApiService.h"

#include <memory>

namespace Corvana::Vessra::Api
{

/// A context with an API service, whichever game's it is.
class BaseVessraApiContext : public VessraContext
{
public:
    BaseVessraApiContext(Core core, std::shared_ptr<AbstractVessraApiService> api, TimeZoneInfo serverTimeZone);
    ~BaseVessraApiContext() override;

    const TimeZoneInfo& ServerTimeZone() const { return _serverTimeZone; }

    void Dispose() override;

private:
    const std::shared_ptr<AbstractVessraApiService> _api;
    const TimeZoneInfo _serverTimeZone;
    Engine::Scope _scope;
};

}
