#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Scope.h"
#include "framework/config/ConfigFile.h"
#include "framework/config/ConfigProviderController.h"
#include "framework/config/IABTests.h"
#include "framework/config/IAttributionReceiver.h"
#include "framework/config/IConfigProvider.h"
#include "framework/container/Service.h"
#include "framework/util/DictionaryUtility.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Framework
{

/// The two client keys are secrets: never log them.
struct VessraProjectKeys
{
    std::string ProjectId;
    std::string ClientKeyLive;
    std::string ClientKeyDev;
};

/// The application's configuration: one object of loosely typed values, read with typed defaults.
///
/// It starts from the local copy, then waits a limited time for a remote provider. When the wait is over it is
/// initialised: A/B choices are written over their keys and the waiting callbacks run. Values that arrive later change
/// only the keys named in "updatable_values". Every remote update is saved for the next start. Values are read and
/// written on the main thread.
class Config : public Service, public IAttributionReceiver
{
public:
    /// A request parameter that is added, and the configuration fetched again, once the attribution data holds a
    /// certain text.
    struct ModifiableParameter
    {
        std::string Name;
        /// The configuration key whose value is that text.
        std::string AttributionSubstringKey;
    };

    using InitializedCallback = Engine::Event<Config&>::Handler;

    /// Starts loading and returns at once. Without `abTests`, the key "abtests" has no effect.
    Config(std::unique_ptr<IConfigProvider> provider, std::unique_ptr<IABTests> abTests, Engine::Seconds timeout,
           std::optional<ModifiableParameter> modifiableParameter = std::nullopt);

    /// An object of values that win over the local, remote and A/B ones in every configuration of this process. They
    /// are never saved. For tools and tests that need a certain set-up.
    static void SetOverrides(Engine::Json overrides);

    bool LocalLoaded() const { return _localLoaded; }
    /// Whether the remote values arrived within the time-out.
    bool Fetched() const { return _fetched; }
    bool Initialized() const { return _initialized; }
    /// The key "debug", as of the last update.
    bool DevMode() const { return _devMode; }

    /// Calls the method when the configuration is initialised, or at once if it is. A method that is added again moves
    /// to the end, and is still called once. Any thread may call these.
    template <class Owner, class Method>
    void AddOnInitializedCallback(Owner* owner, Method method)
    {
        AddOnInitializedCallback(owner->GetScope(), owner, method);
    }

    template <class Owner, class Method>
    void AddOnInitializedCallback(const Engine::Scope& scope, Owner* owner, Method method)
    {
        const std::scoped_lock lock(_callbackLock);
        if (_initialized)
            return (owner->*method)(*this);
        _onInitializedCallback.Remove(owner, method);
        _onInitializedCallback.Add(scope, owner, method);
    }

    void AddOnInitializedCallback(const Engine::Scope& scope, InitializedCallback callback);

    /// Stops waiting for the provider to become ready. A fetch that has begun keeps its time-out.
    void BypassFetching() { _configProviderController.BypassFetching(); }

    /// The value converted to `T`, or `defaultValue` when the key is absent or does not convert.
    template <class T>
    T GetConfigValue(const std::string& key, T defaultValue = T()) const
    {
        return DictionaryUtility::GetValue<T>(SourceOf(key), key, std::move(defaultValue));
    }

    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const;

    /// Merges an object of remote values: all of them before initialisation or with `overwrite`, otherwise only the
    /// updatable ones.
    void UpdateConfig(const Engine::Json& config, bool overwrite = false);

    /// Those of the backend's connection keys that the configuration has.
    Engine::Json GetVessraConfig() const;
    virtual VessraProjectKeys GetVessraProjectKeys() const = 0;

    void SetAttribution(const Engine::Json& attribution) final;

protected:
    void SetDevMode(bool devMode) { _devMode = devMode; }

private:
    const Engine::Json& SourceOf(const std::string& key) const;
    Engine::Task<> Init(Engine::Seconds timeout);
    void OnRemoteConfigUpdated();
    void OnStoppedWaitingFetching(bool fetched);
    void OnRefetched(bool result);
    bool MergeUpdatableValues(const Engine::Json& config);
    void RefreshDevModeValue();
    void InitABTests();
    void LogConfigValues() const;
    void CompleteInitialization();

    std::optional<ModifiableParameter> _modifiableParameter;
    bool _waitingFetchWithParams = false;
    std::atomic<bool> _initialized = false;
    bool _localLoaded = false;
    bool _fetched = false;
    bool _devMode = false;
    Engine::Event<Config&> _onInitializedCallback;
    std::recursive_mutex _callbackLock;
    Engine::Json _config = Engine::Json::object();
    ConfigFile _configFile;
    std::unique_ptr<IABTests> _abTests;
    std::unique_ptr<IConfigProvider> _configProvider;
    ConfigProviderController _configProviderController;
    Engine::Scope _scope;
};

}
