#pragma once

namespace Engine
{

enum class ReachabilityStatus
{
    Offline = 0,
    PendingVerification = 1,
    /// The check was answered with an error.
    Error = 2,
    /// The check was answered by someone else, such as a hotel's login page.
    Mismatch = 3,
    NetVerified = 4,
};

/// Whether the internet can really be reached, as last checked.
class IReachability
{
public:
    virtual ~IReachability() = default;

    virtual ReachabilityStatus Status() const = 0;
};

}
