/*
 * Declares the scheduler-backed service, which adds device calls to the list kept by its base
 * class.
 */
#pragma once

#include "monetization/platform/notifications/AbstractLocalNotificationsService.h"
#include "sdk/NotificationScheduler.h"

namespace Corvana::Framework
{

/// Local notifications through the installed scheduler. Without one it never becomes initialised.
class MobileNotificationsService final : public AbstractLocalNotificationsService, public Engine::Scoped
{
public:
    MobileNotificationsService();

    void Init() override;
    void ClearNotifications() override;

private:
    // True only when a scheduler was found and it reports itself ready, which may be some time
    // after `Init`.
    bool IsInitialized() const override;
    void ScheduleNotification(Engine::UtcTime time, const std::string& title, const std::string& text,
                              const std::string& payload) override;
    void OnDelivered(const Sdk::Notification& notification);

    // Looked up once in the constructor and not owned; null when no scheduler is installed.
    Sdk::INotificationScheduler* _notificationsManager;
};

}
