#pragma once

#include "engine/core/Scope.h"
#include "framework/config/IConfigProvider.h"

#include <functional>

namespace Corvana::Framework
{

/// Initialises a provider and waits for its values, releasing the caller when a time-out has passed.
class ConfigProviderController
{
public:
    explicit ConfigProviderController(IConfigProvider& configProvider);

    /// `fetchedCallback` runs when values arrive, however late. `stoppedCallback` runs exactly once: with true right
    /// after values that came within `timeout` of real time, otherwise with false.
    void Fetch(std::function<void()> fetchedCallback, std::function<void(bool)> stoppedCallback,
               Engine::Seconds timeout);

    /// Ends the wait for the provider's initialisation. A fetch that has begun keeps its time-out.
    void BypassFetching() { _bypassFetching = true; }

private:
    Engine::Task<> FetchRoutine(std::function<void()> fetchedCallback, std::function<void(bool)> stoppedCallback,
                                Engine::Seconds timeout);

    IConfigProvider& _configProvider;
    bool _bypassFetching = false;
    Engine::Scope _scope;
};

}
