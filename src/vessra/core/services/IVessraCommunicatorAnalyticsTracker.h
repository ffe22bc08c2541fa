#pragma once

#include "engine/core/Json.h"

#include <exception>
#include <string>

namespace Corvana::Vessra
{

/// The game's analytics hub, as the backend client sees it. It is only ever called on the main thread.
/// Properties are a JSON object, or null for none.
class IVessraCommunicatorAnalyticsTracker
{
public:
    virtual ~IVessraCommunicatorAnalyticsTracker() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(const std::string& uid) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void TrackEvent(const std::string& name, const Engine::Json& properties) = 0;
    virtual void TrackError(const std::string& name, const std::exception_ptr& exception,
                            const Engine::Json& properties) = 0;

    /// Whether a reply with this error code is worth an event.
    virtual bool CheckErrorCodeTracking(const std::string& messageType, const std::string& errorCode) = 0;
};

}
