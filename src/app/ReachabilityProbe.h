#pragma once

#include "engine/core/Scope.h"
#include "engine/core/platform/IReachability.h"

#include <string>

namespace App
{

/// Verifies the connection by fetching an address of the backend now and then, more often while that fails. Only https
/// proves who answered; a certificate that does not fit means that somebody else did.
class ReachabilityProbe final : public Engine::IReachability
{
public:
    explicit ReachabilityProbe(std::string url);

    Engine::ReachabilityStatus Status() const override { return _status; }

private:
    Engine::Task<> KeepChecking(std::string url);

    Engine::ReachabilityStatus _status = Engine::ReachabilityStatus::PendingVerification;
    Engine::Scope _scope;
};

}
