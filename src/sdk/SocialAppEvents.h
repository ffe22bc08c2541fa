#pragma once

#include "engine/core/Json.h"

#include <string>

namespace Sdk
{

/// The social network's app-event service. It works once the network's SDK has been initialised.
class ISocialAppEvents
{
public:
    static constexpr const char* NAME = "social app events";

    static constexpr const char* PARAMETER_SUBSCRIPTION_ID = "subscription_id";
    static constexpr const char* PARAMETER_CURRENCY = "currency";

    virtual ~ISocialAppEvents() = default;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, const Engine::Json& parameters) = 0;
};

}
