#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "framework/container/Service.h"

namespace Corvana::Framework
{
class BasicAnalyticsTracker;
class Config;
}

namespace Corvana::Framework::Internal
{

/// Tells analytics, once in an installation's first session, which experiments the player entered. It waits until
/// tracking is authorised or refused and the remote configuration has been fetched.
class TestsActivationService : public IDisposable
{
public:
    explicit TestsActivationService(BasicAnalyticsTracker& basicAnalyticsTracker) : _tracker(basicAnalyticsTracker) {}

    void Start(int sessionId, Config& config);
    void Stop() { _scope.Clear(); }
    void Dispose() override { Stop(); }

    Engine::Scope& GetScope() { return _scope; }

private:
    void OnConfigInitialized(Config& config);
    Engine::Task<> WaitForConditionsAndSendActivationEvent(const Config* config);
    void DoSendTestsActivationEvent(const Config& config);

    BasicAnalyticsTracker& _tracker;
    Engine::Scope _scope;
};

}
