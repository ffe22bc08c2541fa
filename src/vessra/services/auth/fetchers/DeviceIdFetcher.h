#pragma once

#include "engine/core/Bytes.h"
#include "vessra/services/auth/fetchers/AuthIdFetcher.h"

#include <string>
#include <string_view>

namespace Corvana::Vessra
{

/// The platform's device identifier, hashed when it is too long for the backend. It answers at once.
class DeviceIdFetcher final : public AuthIdFetcher
{
public:
    void Fetch(bool waitInitialization, Callback callback) override;

    static Engine::Bytes GetHash(std::string_view text);
    static std::string GetHashString(std::string_view text);

private:
    void ReadDeviceId();
};

}
