#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvana::Framework
{

/// Collects local notifications and hands them to the device.
class ILocalNotificationsService
{
public:
    /// From a text's id to what the player reads; nothing leaves the id standing.
    using TextPreparer = std::function<std::optional<std::string>(const std::string& textId)>;

    virtual ~ILocalNotificationsService() = default;

    virtual bool Initialized() const = 0;
    virtual void SetPrepareTextFunc(TextPreparer prepare) = 0;
    virtual void Init() = 0;
    virtual void ClearNotifications() = 0;
    virtual void AddNotification(Engine::UtcTime time, const std::string& titleId, const std::string& textId) = 0;
    virtual void ApplyNotifications() = 0;

    /// Carries the notification's payload, which is its text id.
    Engine::Event<const std::string&> NotificationReceived;
};

}
