/*
 * Drives the cycle that rebuilds the reminders: start the scheduler if needed, clear, let the
 * subclass add its entries, then apply them. Each added entry may pull the one-shot timer forward,
 * and when the timer fires the whole cycle runs again. Deliveries come back through the local
 * service's event, are tracked, and are raised again for the game. Nothing is added or applied
 * until the local service reports that it is initialised.
 */
#include "monetization/platform/notifications/AbstractNotifications.h"

#include "engine/core/Console.h"
#include "sdk/Installed.h"
#include "sdk/NotificationScheduler.h"

#include <fmt/format.h>

#include <utility>

namespace Corvana::Framework
{

using Engine::Console;

namespace
{

// A failure yields 0, which `CheckSystemAsksPermissions` treats as a system that does not ask.
int ReadAndroidSdkVersion()
{
    try
    {
        return Sdk::Get<Sdk::INotificationScheduler>().AndroidSdkVersion();
    }
    catch (const std::exception& error)
    {
        Console::Info(fmt::format("[AbstractNotifications] Failed to get Android SDK version: {}", error.what()));
        return 0;
    }
}

}

AbstractNotifications::AbstractNotifications(std::unique_ptr<ILocalNotificationsService> localNotificationsService,
                                             INotificationsAnalyticsTracker* analyticsTracker,
                                             std::unique_ptr<PushNotificationsService> pushService)
    : _localNotificationsService(std::move(localNotificationsService)), _analyticsTracker(analyticsTracker),
      _pushService(std::move(pushService))
{
    // One shot only: the next refresh arms the timer again through `AddNotification`.
    _timer.SetAutoReset(false);
    // Both are attached once here, not in `Initialize`, which runs again at each refresh while the scheduler is still
    // starting: a handler added each time would track one delivery as many.
    _localNotificationsService->NotificationReceived.Add(this, &AbstractNotifications::OnNotificationReceived);
    _localNotificationsService->SetPrepareTextFunc([this](const std::string& textId) { return PrepareText(textId); });
}

void AbstractNotifications::Initialize()
{
    // This can pass several times while the local scheduler is starting, so both `Init` methods
    // below must bear repeated calls.
    if (Initialized() || !CheckNotificationsEnabled())
        return;
    Console::Info("[NotificationsManager] InitNotifications");
    _localNotificationsService->Init();
    if (_pushService)
        _pushService->Init();
}

void AbstractNotifications::RefreshNotifications()
{
    Initialize();
    // The scheduler may still be starting after `Initialize`; the reminders are then left for a
    // later call to create.
    if (!Initialized())
        return;
    // Forgetting the old time lets the first entry of this round set the timer, even if it is
    // later than those of the last round.
    _closestNotificationTime.reset();
    ClearNotifications();
    CreateNotifications();
    _localNotificationsService->ApplyNotifications();
}

void AbstractNotifications::OnApplicationPause(bool pause)
{
    // Going to the background never starts the scheduler; it only refreshes one that already runs.
    if (pause && Initialized() && CheckNotificationsEnabled())
        RefreshNotifications();
}

void AbstractNotifications::AddNotification(Engine::UtcTime time, const std::string& titleId, const std::string& textId)
{
    if (!Initialized())
        return;
    if (!_closestNotificationTime || time < *_closestNotificationTime)
        SetRefreshTimer(time);
    _localNotificationsService->AddNotification(time, titleId, textId);
}

bool AbstractNotifications::CheckSystemAsksPermissions()
{
    // Read once and kept, including the 0 of a failed read. Version 32 gives false and 33 gives
    // true.
    if (!_androidSdkVersion)
        _androidSdkVersion = ReadAndroidSdkVersion();
    return *_androidSdkVersion > LAST_SDK_WITHOUT_PERMISSION;
}

// Aims the timer one minute before the notification. At 11:50, one due at 12:00 gives a wait of 9
// minutes. At 11:58:30 the wait would be 30 seconds, which is not above the offset, so the fixed
// half minute is used; that also keeps the interval positive when the time has already passed.
void AbstractNotifications::SetRefreshTimer(Engine::UtcTime notificationTime)
{
    _closestNotificationTime = notificationTime - REFRESH_TIME_OFFSET;
    const Engine::Seconds wait = *_closestNotificationTime - Engine::Time::UtcNow();
    _timer.SetInterval(wait > REFRESH_TIME_OFFSET ? wait : REFRESH_TIME_OFFSET / 2);
    _timer.Start();
}

void AbstractNotifications::OnNotificationReceived(const std::string& textId)
{
    // Tracking is optional, but the event below is raised either way.
    if (_analyticsTracker)
    {
        NotificationReceivedAnalyticsProperties properties;
        properties.NotificationType = "local";
        properties.Payload = textId;
        _analyticsTracker->TrackNotificationReceived(properties);
    }
    LocalNotificationReceived.Raise(textId);
}

}
