/*
 * Holds the platform-independent half of local notifications: the pending list, the text preparer
 * and the order of scheduling. A subclass supplies the readiness check, the start of the scheduler
 * and the delivery of one entry. Public calls land here first and reach the device through the
 * protected virtual methods.
 */
#pragma once

#include "monetization/platform/notifications/ILocalNotificationsService.h"

#include <string>
#include <vector>

namespace Corvana::Framework
{

/// Keeps the list of notifications, and schedules it in order of time through the platform's subclass.
class AbstractLocalNotificationsService : public ILocalNotificationsService
{
public:
    bool Initialized() const override { return IsInitialized(); }
    void SetPrepareTextFunc(TextPreparer prepare) override { _prepareTextFunc = std::move(prepare); }
    // Forgets the pending list only; a subclass that has handed entries to a device must also
    // cancel them there.
    void ClearNotifications() override { _notifications.clear(); }
    void AddNotification(Engine::UtcTime time, const std::string& titleId, const std::string& textId) override;
    void ApplyNotifications() override;

protected:
    virtual std::string SmallIcon() const { return "icon_1"; }
    virtual std::string LargeIcon() const { return "icon_common"; }
    virtual bool IsInitialized() const = 0;
    // Gets title and text already prepared, while `payload` is the unprepared text id.
    virtual void ScheduleNotification(Engine::UtcTime time, const std::string& title, const std::string& text,
                                      const std::string& payload) = 0;

    std::string PrepareText(const std::string& textId) const;

private:
    struct Entry
    {
        Engine::UtcTime time;
        std::string titleId;
        std::string textId;
    };

    std::vector<Entry> _notifications;
    // May be empty, in which case ids are shown as they are.
    TextPreparer _prepareTextFunc;
    bool _logNotifications = true;
};

}
