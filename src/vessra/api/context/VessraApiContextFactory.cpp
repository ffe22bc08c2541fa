/*
 * Assembles the context from a core, a service, new tables and a fixed server time zone of UTC+3.
 */
#include "vessra/api/context/VessraApiContextFactory.h"

#include <utility>

namespace Corvana::Vessra::Api
{

std::shared_ptr<VessraApiContext> VessraApiContextFactory::CreateContext(int id)
{
    // The unchecked cast holds only while InternalCreateContext makes nothing but a
    // VessraApiContext.
    return std::static_pointer_cast<VessraApiContext>(AbstractVessraApiContextFactory::CreateContext(id));
}

std::shared_ptr<VessraContext> VessraApiContextFactory::InternalCreateContext(VessraContext::Core core)
{
    // Must come before `core` is moved from.
    const auto api = std::make_shared<VessraApiService>(*core.Communicator, *core.Auth);
    return std::make_shared<VessraApiContext>(std::move(core), api, std::make_shared<VessraTables>(),
                                              TimeZoneInfo{"server time", std::chrono::hours(3)});
}

}
