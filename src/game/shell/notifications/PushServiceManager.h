#pragma once

#include "engine/core/Task.h"

#include <string>

namespace App
{

/// Starts the push service, links it to the player's account and reports the pushes that the player opens.
class PushServiceManager
{
public:
    /// Only the first call has an effect. It gives the service the player's consent, so the policy must be accepted.
    static void Init();
    /// Lets `Init` start the service again, after it has been installed anew.
    static void Reset() { mInitialized = false; }

private:
    static Engine::Task<> SetExternalUserIdAsync();
    static void HandleNotificationOpened(const std::string& rawPayload);

    static inline bool mInitialized = false;
};

}
