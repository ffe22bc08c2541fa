#include "vessra/services/auth/bindings/DefaultBindings.h"

#include "monetization/platform/social/SocialNetworkProvider.h"
#include "vessra/services/auth/fetchers/AdvertisingIdAuthFetcher.h"
#include "vessra/services/auth/fetchers/DeviceIdFetcher.h"
#include "vessra/services/auth/fetchers/SocialNetworkIdFetcher.h"
#include "vessra/services/auth/fetchers/StoreAccountIdFetcher.h"

#include <utility>

namespace Corvana::Vessra
{

using Social::SocialNetworkProvider;

DeviceIdBinding::DeviceIdBinding(VessraCommunicator& communicator, AuthSubsystem& auth,
                                 std::shared_ptr<VessraConfig> config)
    : AuthBinding("DeviceIdBinding", "dvid", std::make_unique<DeviceIdFetcher>(), communicator, auth, std::move(config))
{
}

AdvertisingIdBinding::AdvertisingIdBinding(VessraCommunicator& communicator, AuthSubsystem& auth,
                                           std::shared_ptr<VessraConfig> config)
    : AuthBinding("AdvertisingIdBinding", "adid", std::make_unique<AdvertisingIdAuthFetcher>(), communicator, auth,
                  std::move(config))
{
}

SocialNetworkBinding::SocialNetworkBinding(VessraCommunicator& communicator, AuthSubsystem& auth,
                                           std::shared_ptr<VessraConfig> config)
    : AuthBinding("SocialNetworkBinding", "fb", std::make_unique<SocialNetworkIdFetcher>(), communicator, auth,
                  std::move(config))
{
}

std::string SocialNetworkBinding::GetAuthToken() const
{
    const auto* provider = SocialNetworkProvider::GetInstance(false);
    return provider ? provider->AuthToken().value_or("") : "";
}

void SocialNetworkBinding::FillExtraParameters(VessraObject& data) const
{
    if (SocialNetworkProvider::InstanceInitialized() && SocialNetworkProvider::Instance().IsTrackingLimited())
        data.Set("version", 2);
}

StoreAccountBinding::StoreAccountBinding(VessraCommunicator& communicator, AuthSubsystem& auth,
                                         std::shared_ptr<VessraConfig> config)
    : AuthBinding("StoreAccountBinding", "amzn", std::make_unique<StoreAccountIdFetcher>(), communicator, auth,
                  std::move(config))
{
}

}
