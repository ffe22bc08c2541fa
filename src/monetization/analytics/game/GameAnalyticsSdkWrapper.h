#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"

#include <functional>
#include <vector>

namespace Corvana::Framework
{

class IGameAnalyticsSdkWrapper
{
public:
    virtual ~IGameAnalyticsSdkWrapper() = default;

    virtual bool InitializationStarted() const = 0;
    virtual bool Initialized() const = 0;

    /// Starts the SDK once. The callback, which may be empty, runs when it is ready: at once if it already is.
    virtual void Init(std::function<void()> callback) = 0;
};

/// Starts the game-analytics SDK and polls until it is ready. It lives as long as that SDK is installed.
class GameAnalyticsSdkWrapper : public IGameAnalyticsSdkWrapper
{
public:
    bool InitializationStarted() const override { return _initializationStarted; }
    bool Initialized() const override { return _initialized; }
    void Init(std::function<void()> callback) override;

private:
    Engine::Task<> InitializeSdk();

    bool _initializationStarted = false;
    bool _initialized = false;
    std::vector<std::function<void()>> _onInitCallback;
    Engine::Scope _scope;
};

}
