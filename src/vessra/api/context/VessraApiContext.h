#pragma once

#include "vessra/api/context/BaseVessraApiContext.h"
#include "vessra/api/context/VessraApiService.h"

#include <memory>
#include <utility>

namespace Corvana::Vessra::Api
{

/// This game's backend context.
class VessraApiContext final : public BaseVessraApiContext
{
public:
    VessraApiContext(Core core, const std::shared_ptr<VessraApiService>& api, TimeZoneInfo serverTimeZone)
        : BaseVessraApiContext(std::move(core), api, std::move(serverTimeZone)), _api(*api)
    {
    }

    VessraApiService& Api() const { return _api; }

private:
    VessraApiService& _api;
};

}
