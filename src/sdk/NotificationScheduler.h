#pragma once

#include "engine/core/Event.h"

#include <chrono>
#include <optional>
#include <string>

namespace Sdk
{

struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
};

struct Notification
{
    std::string Title;
    std::string Body;
    std::chrono::sys_seconds DeliveryTime;
    std::string Data;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string Group;
};

enum class NotificationMode
{
    KeepScheduled,
    /// What is still scheduled is cancelled when the player comes back to the application.
    ClearOnForegrounding,
};

/// The device's scheduler of local notifications.
class INotificationScheduler
{
public:
    static constexpr const char* NAME = "local notifications";

    virtual ~INotificationScheduler() = default;

    /// The device's Android SDK level. Throws when it cannot be read.
    virtual int AndroidSdkVersion() const = 0;

    virtual void SetMode(NotificationMode mode) = 0;

    /// Takes a while, and may ask the player for permission.
    virtual void Initialize(NotificationChannel channel) = 0;
    virtual bool Initialized() const = 0;

    /// A blank notification, or nothing on a platform that has none.
    virtual std::optional<Notification> CreateNotification() const = 0;
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelAll() = 0;

    Engine::Event<const Notification&> OnDelivered;
};

}
