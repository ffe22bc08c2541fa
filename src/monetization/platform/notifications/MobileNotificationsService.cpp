/*
 * Connects the notification list to the installed scheduler, which may be absent. `Init` registers
 * the channel and subscribes to deliveries, `ScheduleNotification` fills in one platform
 * notification per entry, and `OnDelivered` raises its payload as `NotificationReceived`. The text
 * id travels as the notification's data, which is how a delivery is matched to its reminder.
 */
#include "monetization/platform/notifications/MobileNotificationsService.h"

#include "engine/core/Console.h"
#include "sdk/Installed.h"

#include <utility>

namespace Corvana::Framework
{

namespace
{

// Registered in `Init` and set as the group of each notification, so the two must stay the same.
constexpr const char* CHANNEL_ID = "Default";

void Log(const std::string& text)
{
    Engine::Console::Info("[MobileNotificationsService] " + text);
}

}

MobileNotificationsService::MobileNotificationsService()
    : _notificationsManager(Sdk::Find<Sdk::INotificationScheduler>())
{
    if (_notificationsManager)
        _notificationsManager->SetMode(Sdk::NotificationMode::ClearOnForegrounding);
}

void MobileNotificationsService::Init()
{
    Log("Init");
    if (!_notificationsManager)
        return Log("Cannot initialize: there is no scheduler");
    _notificationsManager->Initialize({CHANNEL_ID, "Default Game Channel", "Generic notifications"});
    // A slow start is asked for again, and must not subscribe twice.
    _notificationsManager->OnDelivered.MoveToEnd(this, &MobileNotificationsService::OnDelivered);
}

void MobileNotificationsService::ClearNotifications()
{
    AbstractLocalNotificationsService::ClearNotifications();
    // The check also covers a missing scheduler, since `IsInitialized` is false for a null
    // pointer. The pending list above is emptied in either case.
    if (Initialized())
        _notificationsManager->CancelAll();
}

bool MobileNotificationsService::IsInitialized() const
{
    return _notificationsManager && _notificationsManager->Initialized();
}

// Uses the scheduler without a null check, relying on `ApplyNotifications` to call it only when
// initialised.
void MobileNotificationsService::ScheduleNotification(Engine::UtcTime time, const std::string& title,
                                                      const std::string& text, const std::string& payload)
{
    // Empty ids are refused when added and an unknown id stands for itself, so this happens only
    // when the preparer returns an empty text.
    if (text.empty())
        return Log("The text of " + payload + " is missing");
    auto notification = _notificationsManager->CreateNotification();
    if (!notification)
        return Log("This platform cannot create a notification");

    notification->Title = title;
    notification->Body = text;
    // Cut to the whole second, the same key that the list is sorted by: 12:00:00.9 is delivered at
    // 12:00:00.
    notification->DeliveryTime = std::chrono::floor<std::chrono::seconds>(time);
    notification->Data = payload;
    notification->SmallIcon = SmallIcon();
    notification->LargeIcon = LargeIcon();
    notification->Group = CHANNEL_ID;
    _notificationsManager->Schedule(std::move(*notification));
}

void MobileNotificationsService::OnDelivered(const Sdk::Notification& notification)
{
    Log("Delivered: " + notification.Title);
    NotificationReceived.Raise(notification.Data);
}

}
