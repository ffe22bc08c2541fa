#pragma once

#include "sdk/AdvertisingIdClient.h"
#include "sdk/local/StateFile.h"

#include <optional>
#include <string>

namespace Sdk::Local
{

/// An advertising id that is made up once for each installation. Change its fields only while no fetch is running.
class AdvertisingIdClient final : public IAdvertisingIdClient
{
public:
    explicit AdvertisingIdClient(const StateFile& file = StateFile());

    bool AttachCurrentThread() override { return Reachable; }
    std::optional<std::string> GetId() override { return Id; }
    bool IsLimitAdTrackingEnabled() override;

    bool Reachable = true;
    std::optional<std::string> Id;
    /// Nothing for a device on which asking fails.
    std::optional<bool> LimitAdTracking = false;
};

}
