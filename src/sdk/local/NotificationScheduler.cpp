/*
 * Keeps notifications sorted by delivery time and raises OnDelivered for those that have come due.
 * A successful Initialize stores the channel and hooks the scheduler to the Update phase and to
 * application pauses. From then on DeliverDue takes due entries off the front of the list, and a
 * return to the foreground may clear the rest.
 */
#include "sdk/local/NotificationScheduler.h"

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <utility>

namespace Sdk::Local
{

int NotificationScheduler::AndroidSdkVersion() const
{
    if (!SdkVersion)
        throw Engine::InvalidOperationException("The build information is not available.");
    return *SdkVersion;
}

void NotificationScheduler::Initialize(NotificationChannel channel)
{
    Answer(Starting, [this, channel = std::move(channel)](bool started) {
        // Two calls can both be waiting for their answers. The second finds the channel set and
        // leaves, or the handlers would be added twice.
        if (!started || Initialized())
            return;
        _channel = channel;
        Engine::FrameLoop::On(Engine::Phase::Update).Add(this, &NotificationScheduler::DeliverDue);
        Engine::Application::OnPause().Add(this, &NotificationScheduler::OnPause);
    });
}

std::optional<Notification> NotificationScheduler::CreateNotification() const
{
    return Supported ? std::optional(Notification()) : std::nullopt;
}

void NotificationScheduler::Schedule(Notification notification)
{
    // The list must stay sorted, since DeliverDue stops at the first later time. Among equal times
    // the new one goes last: 20 put into 10, 20, 30 lands just before 30.
    const auto place = std::ranges::upper_bound(_scheduled, notification.DeliveryTime, {}, &Notification::DeliveryTime);
    _scheduled.insert(place, std::move(notification));
}

void NotificationScheduler::DeliverDue()
{
    const auto firstAhead = std::ranges::find_if(
        _scheduled, [now = Engine::Time::UtcNow()](const Notification& next) { return next.DeliveryTime > now; });
    // Due entries are copied out and erased before any handler runs, so a handler may call
    // Schedule or CancelAll without disturbing this loop.
    const std::vector<Notification> due(_scheduled.begin(), firstAhead);
    _scheduled.erase(_scheduled.begin(), firstAhead);
    for (const Notification& notification : due)
        OnDelivered.Raise(notification);
}

void NotificationScheduler::OnPause(bool paused)
{
    // Acts on the return from a pause, and then just in the mode that clears.
    if (paused || _mode != NotificationMode::ClearOnForegrounding)
        return;
    // What came due during the pause is delivered first, or CancelAll would drop it unseen.
    DeliverDue();
    CancelAll();
}

}
