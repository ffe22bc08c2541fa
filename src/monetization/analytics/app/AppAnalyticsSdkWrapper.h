#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "sdk/AppAnalytics.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Framework
{

class IAppAnalyticsSdkWrapper
{
public:
    virtual ~IAppAnalyticsSdkWrapper() = default;

    /// Whether the SDK may be called. It can turn true after the callbacks of `Init` have run.
    virtual bool Available() const = 0;

    /// Starts the SDK once. The callback, which may be empty, runs in a later frame, and within three seconds however
    /// the start goes.
    virtual void Init(std::function<void()> callback) = 0;

    /// These two are kept until the SDK is available.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetConsent(bool granted) = 0;
};

/// Starts the app-analytics SDK and activates the remote configuration that it delivers. Main thread only.
class AppAnalyticsSdkWrapper : public IAppAnalyticsSdkWrapper
{
public:
    bool Available() const override { return _available; }
    bool Initialized() const { return _state != State::Initialization; }
    bool Fetched() const { return _fetched; }

    void Init(std::function<void()> callback) override;
    void SetUserId(const std::string& userId) override;
    void SetConsent(bool granted) override;

    /// Fetches the SDK's own remote configuration as soon as the SDK is available. The game does not use it.
    void Fetch(std::function<void(bool success)> callback);

private:
    enum class State
    {
        Initialization,
        Initialized,
        FetchingStarted,
        FetchingFinished
    };

    Engine::Task<> Initialize();
    Engine::Task<bool> InitializeAppAnalytics();
    void InvokeOnInitializedCallback();
    void ApplyPending();

    void InitializeRemoteConfig();
    void OnRemoteConfigUpdated(const Sdk::RemoteConfigUpdate& update);
    Engine::Task<> FetchAsync();
    void FinishFetch(bool success);

    State _state = State::Initialization;
    bool _initializationStarted = false;
    bool _available = false;
    bool _fetched = false;
    bool _startFetching = false;
    std::vector<std::function<void()>> _onInitializedCallback;
    std::function<void(bool)> _onFetchedCallback;
    std::string _userId;
    std::optional<bool> _consentGranted;
    Engine::Scope _scope;
};

}
