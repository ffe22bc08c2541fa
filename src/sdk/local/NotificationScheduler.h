#pragma once

#include "sdk/NotificationScheduler.h"
#include "sdk/local/StandIn.h"

#include <optional>
#include <vector>

namespace Sdk::Local
{

/// Keeps the schedule and delivers what comes due while the process lives. It has no tray to show them in.
class NotificationScheduler final : public INotificationScheduler, public StandIn
{
public:
    int AndroidSdkVersion() const override;
    void SetMode(NotificationMode mode) override { _mode = mode; }
    void Initialize(NotificationChannel channel) override;
    bool Initialized() const override { return _channel.has_value(); }
    std::optional<Notification> CreateNotification() const override;
    void Schedule(Notification notification) override;
    void CancelAll() override { _scheduled.clear(); }

    const std::optional<NotificationChannel>& Channel() const { return _channel; }
    const std::vector<Notification>& Scheduled() const { return _scheduled; }

    /// Nothing for a device whose level cannot be read.
    std::optional<int> SdkVersion = 33;
    bool Supported = true;
    Script Starting;

private:
    void DeliverDue();
    void OnPause(bool paused);

    NotificationMode _mode = NotificationMode::KeepScheduled;
    std::optional<NotificationChannel> _channel;
    std::vector<Notification> _scheduled;
};

}
