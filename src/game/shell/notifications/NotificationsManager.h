#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <memory>

namespace App
{

class NotificationsService;

/// Starts the reminders and the push service once the player has accepted the privacy policy.
class NotificationsManager : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NotificationsManager(QQuickItem* parent = nullptr);
    ~NotificationsManager() override;

    /// Whether this run began before the policy was accepted.
    static bool FirstSession();

    /// Schedules the reminders anew, from the player's level and points as they are now.
    static void RefreshNotifications();
    /// Whether the next refresh may make the system ask for permission. No ad should come with that.
    static bool IsNeedToShowDialog();
    static bool CheckTotalGamesCountForNotifications();

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    Engine::Task<> Start();
    void Init();

    std::unique_ptr<NotificationsService> mNotificationsService;
    bool mFirstSession = false;
};

}
