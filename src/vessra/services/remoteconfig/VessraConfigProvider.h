#pragma once

#include "engine/core/Scope.h"
#include "framework/config/IConfigProvider.h"
#include "vessra/services/remoteconfig/VessraConfigLoadingService.h"

#include <filesystem>

namespace Corvana::Framework
{

/// The backend as the source of the remote configuration. Its extra request parameters are kept in a file for each
/// version of the application.
class VessraConfigProvider final : public IConfigProviderWithParams
{
public:
    explicit VessraConfigProvider(std::string projectID);

    bool Initialized() const override { return _initialized; }
    bool Available() const override { return true; }
    void Initialize(std::function<void()> callback) override;

    /// If the parameters file cannot be read, the error goes to the console and `callback` is never called.
    void Fetch(std::function<void(bool)> callback) override;

    std::optional<Engine::Json> GetConfig() const override { return _vessraConfigLoadingService.Config(); }
    Engine::Json GetConfigValue(const std::string& key, const Engine::Json& defaultValue) const override;

    std::optional<Engine::Json> AdditionalParams() const override { return _loadedAdditionalParams; }
    void SaveAdditionalParams(const Engine::Json& parameters) override;
    void Reset() override { _vessraConfigLoadingService.Reset(); }

    /// Waits for a running save, then reads the file. Without one, the object is empty.
    Engine::Task<Engine::Json> LoadAdditionalParams() const;

private:
    Engine::Task<> FetchRoutine(std::function<void(bool)> callback);

    Vessra::VessraConfigLoadingService _vessraConfigLoadingService;
    std::filesystem::path _savedFilePath;
    std::optional<Engine::Json> _loadedAdditionalParams;
    bool _initialized = false;
    Engine::Task<> _lastSave;
    Engine::Scope _scope;
};

}
