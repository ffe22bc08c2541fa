/*
 * Collects notifications as text ids and turns them into readable text only when they are
 * scheduled. `ApplyNotifications` sorts the list, prepares each title and text, and passes them to
 * the subclass's `ScheduleNotification`. The list is not emptied by this, so a caller that wants a
 * fresh schedule calls `ClearNotifications` before adding again.
 */
#include "monetization/platform/notifications/AbstractLocalNotificationsService.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <utility>

namespace Corvana::Framework
{

void AbstractLocalNotificationsService::AddNotification(Engine::UtcTime time, const std::string& titleId,
                                                        const std::string& textId)
{
    // An entry added before the scheduler is ready is dropped, not queued. An empty title id is
    // accepted.
    if (Initialized() && !textId.empty())
        _notifications.push_back({time, titleId, textId});
}

void AbstractLocalNotificationsService::ApplyNotifications()
{
    if (!Initialized())
        return;
    // Times are compared by whole second, and the stable sort keeps the order of adding within
    // one: 12:00:00.9 added before 12:00:00.1 stays first.
    std::ranges::stable_sort(_notifications, {},
                             [](const Entry& entry) { return std::chrono::floor<std::chrono::seconds>(entry.time); });

    // Only the first run lists every entry; later runs log one short line.
    const bool listThem = std::exchange(_logNotifications, false);
    std::string log = listThem ? "NOTIFICATIONS:\n" : "NOTIFICATIONS SCHEDULED";
    for (const auto& [time, titleId, textId] : _notifications)
    {
        const std::string title = PrepareText(titleId);
        const std::string text = PrepareText(textId);
        ScheduleNotification(time, title, text, textId);
        if (listThem)
        {
            // Hours from now, so an entry due in 90 minutes is listed as 1.5.
            const std::chrono::duration<double, std::chrono::hours::period> hours = time - Engine::Time::UtcNow();
            log += Engine::Format("{0:dd.MM.yyyy HH:mm:ss} - {1:F1} - {2} - {3}\n", time, hours.count(), title, text);
        }
    }
    Engine::Console::Info(log);
}

std::string AbstractLocalNotificationsService::PrepareText(const std::string& textId) const
{
    return _prepareTextFunc ? _prepareTextFunc(textId).value_or(textId) : textId;
}

}
