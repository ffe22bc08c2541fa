#pragma once

#include "framework/container/ApplicationListeners.h"
#include "framework/container/Service.h"
#include "framework/util/FrameRateDrivenTimer.h"
#include "monetization/analytics/contracts/PlatformAnalytics.h"
#include "monetization/platform/notifications/ILocalNotificationsService.h"
#include "monetization/platform/notifications/PushNotificationsService.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvana::Framework
{

/// Keeps the game's reminders scheduled. A subclass says which there are; they are all made anew whenever the
/// application goes to the background, and a minute before the first is due, so none fires while the game is played.
class AbstractNotifications : public IOnApplicationPauseListener, public IDisposable, public Engine::Scoped
{
public:
    bool Initialized() const { return _localNotificationsService->Initialized(); }
    void Initialize();
    void ClearNotifications() { _localNotificationsService->ClearNotifications(); }

    /// While the scheduler is not initialised, this only starts it.
    void RefreshNotifications();

    void OnApplicationPause(bool pause) override;
    void Dispose() override { _timer.Dispose(); }

    /// Carries the text id of a notification that was delivered.
    Engine::Event<const std::string&> LocalNotificationReceived;

protected:
    /// `analyticsTracker` and `pushService` may be null.
    AbstractNotifications(std::unique_ptr<ILocalNotificationsService> localNotificationsService,
                          INotificationsAnalyticsTracker* analyticsTracker,
                          std::unique_ptr<PushNotificationsService> pushService = nullptr);

    virtual bool CheckNotificationsEnabled() { return true; }
    virtual std::string PrepareText(const std::string& textId) { return textId; }
    /// Calls `AddNotification` for each reminder.
    virtual void CreateNotifications() = 0;

    void AddNotification(Engine::UtcTime time, const std::string& titleId, const std::string& textId);

    /// Whether starting the scheduler would ask the player for permission.
    bool CheckSystemAsksPermissions();

private:
    static constexpr std::chrono::seconds REFRESH_TIME_OFFSET = std::chrono::minutes(1);
    static constexpr int LAST_SDK_WITHOUT_PERMISSION = 32;

    void SetRefreshTimer(Engine::UtcTime notificationTime);
    void OnNotificationReceived(const std::string& textId);

    std::unique_ptr<ILocalNotificationsService> _localNotificationsService;
    INotificationsAnalyticsTracker* _analyticsTracker;
    std::unique_ptr<PushNotificationsService> _pushService;
    std::optional<int> _androidSdkVersion;
    std::optional<Engine::UtcTime> _closestNotificationTime;
    FrameRateDrivenTimer _timer{[this] { RefreshNotifications(); }};
};

}
