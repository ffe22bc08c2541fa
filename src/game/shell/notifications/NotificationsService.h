#pragma once

#include "monetization/platform/notifications/Notifications.h"

#include <string>

namespace Corvana::Framework
{
class IContainerLifeCycle;
}

namespace App
{

/// The reminders that call the player back: to play over the next four weeks, and for the daily reward over six days.
class NotificationsService final : public Corvana::Framework::Notifications
{
public:
    /// `analyticsTracker` may be null.
    NotificationsService(Corvana::Framework::INotificationsAnalyticsTracker* analyticsTracker,
                         Corvana::Framework::IContainerLifeCycle& containerLifeCycle);

    void Dispose() override;

protected:
    /// Where the system asks for permission, that waits until the player has played twice and is not in a round.
    bool CheckNotificationsEnabled() override;
    void CreateNotifications() override;

private:
    void AddFirstDayReminders();
    void AddReturnReminders();
    void AddReturnReminder(int offset, const std::string& text);

    Corvana::Framework::IContainerLifeCycle& mContainerLifeCycle;
};

}
