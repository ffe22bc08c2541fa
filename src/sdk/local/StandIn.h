#pragma once

#include "engine/core/Scope.h"
#include "sdk/local/Script.h"

#include <functional>

namespace Sdk::Local
{

/// The base of the stand-ins. Like the services they replace, they never answer inside the call.
class StandIn : public Engine::Scoped
{
protected:
    ~StandIn() = default;

    /// Calls `answer` in a later frame, and tells it whether `script` lets this call succeed.
    void Answer(Script& script, std::function<void(bool succeeded)> answer);

    /// Calls `action` in the next frame.
    void Later(std::function<void()> action);
};

}
