#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Sdk
{

/// The push-notification service.
class IPush
{
public:
    static constexpr const char* NAME = "push notifications";

    virtual ~IPush() = default;

    /// When consent is required, the service does nothing until it is given.
    virtual void SetConsentRequired(bool required) = 0;
    virtual void SetConsentGiven(bool given) = 0;
    virtual void Initialize(const std::string& appId) = 0;

    /// Links this device's subscription to the game's own user id.
    virtual void Login(const std::string& externalUserId) = 0;

    /// Carries the notification's raw payload.
    Engine::Event<const std::string&> OnNotificationClicked;
    /// Carries the current push token.
    Engine::Event<const std::string&> OnSubscriptionChanged;
};

}
