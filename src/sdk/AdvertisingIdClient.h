#pragma once

#include <optional>
#include <string>

namespace Sdk
{

/// The platform's advertising id. It is called on worker threads; a call may block, and throws when it fails.
class IAdvertisingIdClient
{
public:
    static constexpr const char* NAME = "the advertising id";

    virtual ~IAdvertisingIdClient() = default;

    /// Makes the calling thread known to the platform's runtime. The other calls need it to have succeeded.
    virtual bool AttachCurrentThread() = 0;
    virtual std::optional<std::string> GetId() = 0;
    virtual bool IsLimitAdTrackingEnabled() = 0;
};

}
