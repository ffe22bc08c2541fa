/*
 * Binds the reminder logic to the mobile scheduler, leaving subclasses to say which reminders
 * there are.
 */
#pragma once

#include "monetization/platform/notifications/AbstractNotifications.h"
#include "monetization/platform/notifications/MobileNotificationsService.h"

namespace Corvana::Framework
{

/// Reminders on the device's own scheduler.
class Notifications : public AbstractNotifications
{
protected:
    // No push service is passed, so `Initialize` starts local notifications only.
    explicit Notifications(INotificationsAnalyticsTracker* analyticsTracker)
        : AbstractNotifications(std::make_unique<MobileNotificationsService>(), analyticsTracker)
    {
    }
};

}
