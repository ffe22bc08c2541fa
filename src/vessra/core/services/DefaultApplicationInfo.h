/*
 * Answers questions about the application and device from facts held by value, so those answers
 * stay fixed for the object's life, while the two paths come from the engine's folders.
 */
#pragma once

#include "engine/core/platform/DeviceFacts.h"
#include "vessra/core/services/IApplicationInfo.h"

namespace Corvana::Vessra
{

/// The application and the device as the engine knows them.
class DefaultApplicationInfo final : public IApplicationInfo
{
public:
    DefaultApplicationInfo();

    std::string ApplicationIdentifier() const override { return _facts.ApplicationIdentifier; }
    std::string ApplicationVersion() const override { return _facts.ApplicationVersion; }
    std::string ApplicationPlatform() const override { return _facts.PlatformName; }
    std::string DeviceIdentifier() const override { return _facts.UniqueIdentifier; }
    std::string PersistentDataPath() const override;
    // Not part of IApplicationInfo, so it is reachable only through this class.
    std::string StreamingAssetsPath() const;

    static std::string GetPlatformSuffix() { return {}; }

private:
    Engine::DeviceFacts _facts;
};

}
