#include "vessra/services/auth/fetchers/DeviceIdFetcher.h"

#include "engine/net/Hash.h"
#include "vessra/core/services/VessraServices.h"

namespace Corvana::Vessra
{

namespace
{

constexpr std::string_view UNSUPPORTED_IDENTIFIER = "n/a";
constexpr std::size_t MAX_ID_LENGTH = 64;

}

void DeviceIdFetcher::Fetch(bool, Callback callback)
{
    if (Value().empty())
        ReadDeviceId();
    Answer(callback);
}

Engine::Bytes DeviceIdFetcher::GetHash(std::string_view text)
{
    return Engine::Sha256(Engine::Bytes(text.begin(), text.end()));
}

std::string DeviceIdFetcher::GetHashString(std::string_view text)
{
    return Engine::ToHex(GetHash(text));
}

void DeviceIdFetcher::ReadDeviceId()
{
    const auto logger = VessraServices::LogService().GetLogger("DeviceIdFetcher");
    const std::string id = VessraServices::ApplicationInfo().DeviceIdentifier();
    if (id == UNSUPPORTED_IDENTIFIER)
        return logger->LogTrace("Not Supported");

    SetValue(id);
    logger->LogTrace("[DeviceIdFetcher] Value = {0}", id);
    if (id.size() > MAX_ID_LENGTH)
    {
        SetValue(GetHashString(id));
        logger->LogTrace("[DeviceIdFetcher] Value Hash = {0}", Value());
    }
}

}
