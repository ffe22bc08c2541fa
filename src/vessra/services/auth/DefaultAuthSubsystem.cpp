#include "vessra/services/auth/DefaultAuthSubsystem.h"

#include "engine/core/CompletionSource.h"
#include "engine/core/Waits.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/services/auth/bindings/DefaultBindings.h"

#include <utility>

namespace Corvana::Vessra
{

namespace
{

/// Adds the fetcher's id, if it has one, to `providers`. A registration names ids with the context's id in front.
Engine::Task<> FetchLoginId(std::string provider, AuthIdFetcher* fetcher, VessraListPtr providers, int contextId)
{
    const Engine::CompletionSource<std::string> fetched;
    fetcher->Fetch(false, [fetched](const std::string& id) { fetched.TrySetResult(id); });

    const std::string id = co_await fetched.Wait();
    if (!id.empty())
        providers->push_back(VessraObject::Make({{"provider", provider}, {"login", std::to_string(contextId) + id}}));
}

bool IdentifiesDevice(const AuthBinding* binding)
{
    return dynamic_cast<const DeviceIdBinding*>(binding) || dynamic_cast<const AdvertisingIdBinding*>(binding);
}

}

void DefaultAuthSubsystem::InitDefaultBindings()
{
    EnsureBinding<DeviceIdBinding>();
    EnsureBinding<AdvertisingIdBinding>();
    EnsureBinding<SocialNetworkBinding>();
    EnsureBinding<StoreAccountBinding>();
}

Engine::Task<> DefaultAuthSubsystem::RegisterAndLogin()
{
    const auto providers = std::make_shared<VessraList>();
    std::vector<Engine::Task<>> fetches;
    for (const auto& binding : _bindings)
    {
        if (binding->Fetcher() && IdentifiesDevice(binding.get()))
            fetches.push_back(FetchLoginId(binding->ProviderId(), binding->Fetcher(), providers, _config->ContextId()));
    }
    co_await Engine::WhenAll(std::move(fetches));
    RequestRegisterAndLogin(providers);
}

}
