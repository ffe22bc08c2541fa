#include "vessra/services/remoteconfig/VessraConfigLoadingService.h"

#include "engine/core/Waits.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/remoteconfig/VessraConfigLoader.h"

namespace Corvana::Vessra
{

using Engine::Json;

VessraConfigLoadingService::VessraConfigLoadingService(std::string projectID) : _projectID(std::move(projectID)) {}

VessraConfigLoadingService::~VessraConfigLoadingService() = default;

Engine::Task<std::optional<Json>> VessraConfigLoadingService::Load(Json additionalRequestParams,
                                                                   std::stop_token cancellationToken)
{
    if (_config)
        co_return _config;
    if (Loading())
    {
        co_await Engine::WaitWhile([this] { return Loading(); }, cancellationToken);
        co_return _config;
    }

    const auto cancellation = std::make_shared<std::stop_source>();
    _loadingCancellation = cancellation;

    if (!_loader)
    {
        const auto cancelled = [&] { return cancellation->stop_requested() || cancellationToken.stop_requested(); };
        co_await Engine::WaitUntil([&] { return VessraServices::IsInitialized() || cancelled(); });
        if (cancelled())
            co_return _config;
    }
    // Looked at again: a load that was begun after Dispose may have made it meanwhile, and be using it.
    if (!_loader)
        _loader = std::make_unique<VessraConfigLoader>(_projectID, VessraServices::ApplicationInfo());

    _config = co_await _loader->Load(std::move(additionalRequestParams));
    co_return _config;
}

void VessraConfigLoadingService::Reset()
{
    if (const auto cancellation = _loadingCancellation.lock())
        cancellation->request_stop();
    _loadingCancellation.reset();
    _config.reset();
}

}
