#pragma once

#include "vessra/services/auth/bindings/AuthBinding.h"

#include <memory>
#include <string>

namespace Corvana::Vessra
{

class DeviceIdBinding : public AuthBinding
{
public:
    DeviceIdBinding(VessraCommunicator& communicator, AuthSubsystem& auth, std::shared_ptr<VessraConfig> config);
};

class AdvertisingIdBinding : public AuthBinding
{
public:
    AdvertisingIdBinding(VessraCommunicator& communicator, AuthSubsystem& auth, std::shared_ptr<VessraConfig> config);
};

/// Proves the identity with the access token of the player's social-network login.
class SocialNetworkBinding : public AuthBinding
{
public:
    SocialNetworkBinding(VessraCommunicator& communicator, AuthSubsystem& auth, std::shared_ptr<VessraConfig> config);

protected:
    std::string GetAuthToken() const override;
    void FillExtraParameters(VessraObject& data) const override;
};

/// Waits until somebody gives its fetcher the store account's id.
class StoreAccountBinding : public AuthBinding
{
public:
    StoreAccountBinding(VessraCommunicator& communicator, AuthSubsystem& auth, std::shared_ptr<VessraConfig> config);
};

}
