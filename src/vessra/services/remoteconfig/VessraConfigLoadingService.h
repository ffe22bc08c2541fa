#pragma once

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "framework/container/Service.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace Corvana::Vessra
{

class VessraConfigLoader;

class IVessraConfigLoadingService
{
public:
    virtual ~IVessraConfigLoadingService() = default;

    /// The object of values that was last loaded.
    virtual const std::optional<Engine::Json>& Config() const = 0;

    /// Gives nothing when the load fails. Only a caller that is cancelled while it waits for another's load gets an
    /// `OperationCanceledException`; a request that has been sent runs to its end.
    virtual Engine::Task<std::optional<Engine::Json>> Load(Engine::Json additionalRequestParams = {},
                                                           std::stop_token cancellationToken = {}) = 0;

    /// Cancels a load that has not sent its request yet, and forgets the values.
    virtual void Reset() = 0;
};

/// Loads the remote configuration once and keeps it. Callers that ask during a load share its request. It must
/// outlive the tasks that it gives out.
class VessraConfigLoadingService : public IVessraConfigLoadingService, public Framework::IDisposable
{
public:
    explicit VessraConfigLoadingService(std::string projectID);
    ~VessraConfigLoadingService() override;

    const std::optional<Engine::Json>& Config() const override { return _config; }
    bool Loading() const { return !_loadingCancellation.expired(); }

    Engine::Task<std::optional<Engine::Json>> Load(Engine::Json additionalRequestParams = {},
                                                   std::stop_token cancellationToken = {}) override;
    void Reset() override;
    void Dispose() override { _loadingCancellation.reset(); }

private:
    std::optional<Engine::Json> _config;
    std::unique_ptr<VessraConfigLoader> _loader;
    std::string _projectID;
    /// The running load owns it, so it lapses however that load ends.
    std::weak_ptr<std::stop_source> _loadingCancellation;
};

}
