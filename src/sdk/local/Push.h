#pragma once

#include "sdk/Push.h"
#include "sdk/local/StandIn.h"

#include <string>

namespace Sdk::Local
{

/// A push service that no server writes to. It subscribes once it is started and has the consent it needs.
class Push final : public IPush, public StandIn
{
public:
    void SetConsentRequired(bool required) override { _consentRequired = required; }
    void SetConsentGiven(bool given) override;
    void Initialize(const std::string& appId) override;
    void Login(const std::string& externalUserId) override { _externalUserId = externalUserId; }

    /// Empty until the device is subscribed.
    const std::string& Token() const { return _token; }
    const std::string& ExternalUserId() const { return _externalUserId; }

    /// The player opens a push. Only a subscribed device can have got one.
    void Click(const std::string& rawPayload);

    Script Subscribing{.Delay = std::chrono::milliseconds(200)};

private:
    void SubscribeWhenAllowed();

    bool _initialized = false;
    bool _consentRequired = false;
    bool _consentGiven = false;
    std::string _token;
    std::string _externalUserId;
};

}
