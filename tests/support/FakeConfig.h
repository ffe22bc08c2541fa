/*
 * Lets a test feed remote values into a real configuration and decide when they arrive. `Fetch`
 * only stores its callback; `Answer` sets the values, calls that callback and then steps frames so
 * that the configuration can react. `FakeConfig` hands the provider to its base and keeps a
 * reference, through which `Deliver` answers once the local copy has loaded.
 */
#pragma once

#include "engine/core/FrameLoop.h"
#include "framework/config/Config.h"
#include "support/Stepping.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Testing
{

/// A remote configuration that answers when the test says so.
class FakeConfigProvider : public Corvana::Framework::IConfigProviderWithParams
{
public:
    bool Initialized() const override { return IsInitialized; }
    bool Available() const override { return IsAvailable; }
    void Initialize(std::function<void()>) override {}
    void Fetch(std::function<void(bool)> callback) override { _callback = std::move(callback); }
    std::optional<Engine::Json> GetConfig() const override { return _values; }
    Engine::Json GetConfigValue(const std::string& key, const Engine::Json& defaultValue) const override
    {
        // Gives the default only for a key that is absent here. The values passed to `Answer` play
        // no part in this lookup.
        return UnlistedValues.value(key, defaultValue);
    }
    std::optional<Engine::Json> AdditionalParams() const override { return _params; }
    void SaveAdditionalParams(const Engine::Json& parameters) override { _params = parameters; }
    void Reset() override { _values.reset(); }

    bool IsFetching() const { return _callback != nullptr; }

    /// Ends the running fetch, which fails without `values`, and steps frames until the waiter has noticed.
    void Answer(std::optional<Engine::Json> values)
    {
        // Stored before the callback runs, so a callback that calls `GetConfig` already sees the
        // new values.
        _values = std::move(values);
        // A fetch must be running, since calling an empty `std::function` throws. The member is
        // emptied before the call, so `IsFetching` is false inside the callback, and a fetch that
        // the callback starts is not wiped out.
        std::exchange(_callback, nullptr)(_values.has_value());
        Engine::FrameLoop::Advance(std::chrono::milliseconds(50));
    }

    bool IsInitialized = true;
    bool IsAvailable = true;
    Engine::Json UnlistedValues = Engine::Json::object();

private:
    std::function<void(bool)> _callback;
    std::optional<Engine::Json> _values;
    std::optional<Engine::Json> _params;
};

/// A real configuration over a `FakeConfigProvider`, with a time-out of 15 s. It needs a `TempStorage`.
class FakeConfig : public Corvana::Framework::Config
{
public:
    explicit FakeConfig(std::unique_ptr<Corvana::Framework::IABTests> abTests = nullptr,
                        std::optional<ModifiableParameter> parameter = std::nullopt)
        : FakeConfig(new FakeConfigProvider, std::move(abTests), std::move(parameter))
    {
    }

    Corvana::Framework::VessraProjectKeys GetVessraProjectKeys() const override { return {"bingo", "live", "dev"}; }

    /// Lets no time pass.
    void WaitForLocalCopy()
    {
        StepUntil([this] { return LocalLoaded(); }, Engine::Seconds(0));
    }

    /// Initialises the configuration with these remote values.
    void Deliver(Engine::Json values)
    {
        WaitForLocalCopy();
        Provider.Answer(std::move(values));
    }

    FakeConfigProvider& Provider;

private:
    // Takes a raw pointer because the base is built before `Provider`: a `unique_ptr` moved into
    // the base would be null by the time the reference is bound.
    FakeConfig(FakeConfigProvider* provider, std::unique_ptr<Corvana::Framework::IABTests> abTests,
               std::optional<ModifiableParameter> parameter)
        : Config(std::unique_ptr<FakeConfigProvider>(provider), std::move(abTests), std::chrono::seconds(15),
                 std::move(parameter)),
          Provider(*provider)
    {
    }
};

}
