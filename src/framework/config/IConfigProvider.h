#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvana::Framework
{

/// A remote source of configuration values. Its callbacks run on the main thread.
class IConfigProvider
{
public:
    virtual ~IConfigProvider() = default;

    /// Ready to fetch.
    virtual bool Initialized() const = 0;
    /// Able to fetch at all.
    virtual bool Available() const = 0;

    /// `callback` may be empty.
    virtual void Initialize(std::function<void()> callback) = 0;
    /// `callback` is told whether values were obtained.
    virtual void Fetch(std::function<void(bool)> callback) = 0;

    /// The object of values from the last successful fetch.
    virtual std::optional<Engine::Json> GetConfig() const = 0;
    virtual Engine::Json GetConfigValue(const std::string& key, const Engine::Json& defaultValue) const = 0;
};

/// A provider whose request can carry extra parameters.
class IConfigProviderWithParams : public IConfigProvider
{
public:
    /// The object of parameters that the last fetch used.
    virtual std::optional<Engine::Json> AdditionalParams() const = 0;
    /// Stores an object of texts for later fetches. Null does nothing.
    virtual void SaveAdditionalParams(const Engine::Json& parameters) = 0;
    /// Forgets the fetched values and cancels a running fetch, so that the next one asks again.
    virtual void Reset() = 0;
};

}
