/*
 * Gives typed access to the service and the tables of this game's context. The base shares
 * ownership of both objects, and this class adds only references to them.
 */
#pragma once

#include "vessra/api/context/BaseVessraApiContext.h"
#include "vessra/api/context/VessraApiService.h"
#include "vessra/api/tables/VessraTables.h"

#include <memory>
#include <utility>

namespace Corvana::Vessra::Api
{

/// This game's backend context.
class VessraApiContext final : public BaseVessraApiContext
{
public:
    // Neither pointer may be null, as both are dereferenced here.
    VessraApiContext(Core core, const std::shared_ptr<VessraApiService>& api,
                     const std::shared_ptr<VessraTables>& tables, TimeZoneInfo serverTimeZone)
        : BaseVessraApiContext(std::move(core), api, tables, std::move(serverTimeZone)), _api(*api), _tables(*tables)
    {
    }

    VessraApiService& Api() const { return _api; }
    VessraTables& Tables() const { return _tables; }

private:
    // Stays valid because the base's shared pointer outlives it.
    VessraApiService& _api;
    VessraTables& _tables;
};

}
