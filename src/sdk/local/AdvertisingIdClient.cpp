/*
 * Supplies an advertising id that survives restarts through a state file, and a tracking setting
 * that may be unavailable.
 */
#include "sdk/local/AdvertisingIdClient.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace Sdk::Local
{

AdvertisingIdClient::AdvertisingIdClient(const StateFile& file)
{
    // A missing or null entry is not a string, so the first run falls through to making and saving
    // an id.
    if (const Engine::Json id = file.Load()["id"]; id.is_string())
    {
        Id = id.get<std::string>();
        return;
    }
    Id = Engine::Random::Incidental().Guid();
    file.Save({{"id", *Id}});
}

bool AdvertisingIdClient::IsLimitAdTrackingEnabled()
{
    if (!LimitAdTracking)
        throw Engine::InvalidOperationException("The tracking setting is not available.");
    return *LimitAdTracking;
}

}
