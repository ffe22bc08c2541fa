/*
 * Holds the notifications back until the policy is approved and the player's data is ready, then
 * builds the service and schedules the first reminders. The static methods reach the live
 * component through `instance`. Until `Init` has built the service, a refresh does nothing and no
 * dialog is expected.
 */
#include "game/shell/notifications/NotificationsManager.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/notifications/NotificationsService.h"
#include "game/shell/notifications/PushServiceManager.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"
#include "game/shell/services/Services.h"

namespace App
{

using namespace Engine;

namespace
{

NotificationsManager* instance = nullptr;

}

NotificationsManager::NotificationsManager(QQuickItem* parent) : Component(parent) {}

NotificationsManager::~NotificationsManager() = default;

bool NotificationsManager::FirstSession()
{
    return instance && instance->mFirstSession;
}

void NotificationsManager::RefreshNotifications()
{
    if (!instance || !instance->mNotificationsService)
        return;
    // Asked before the refresh, because the refresh may initialize the service and so change the
    // answer.
    if (IsNeedToShowDialog())
        Services::AdService()->ResetInterstitialTimer();
    instance->mNotificationsService->RefreshNotifications();
}

bool NotificationsManager::IsNeedToShowDialog()
{
    return instance && instance->mNotificationsService && !instance->mNotificationsService->Initialized() &&
           CheckTotalGamesCountForNotifications();
}

bool NotificationsManager::CheckTotalGamesCountForNotifications()
{
    // One game is not enough: the answer turns true at the second.
    return UserData::Instance().totalGamesCount > 1;
}

void NotificationsManager::OnCreated()
{
    instance = this;
}

void NotificationsManager::OnFirstRun()
{
    GetScope().Run(Start());
}

void NotificationsManager::OnDestroyed()
{
    mNotificationsService.reset();
    // A newer component may have registered itself already, and the end of an older one must not
    // clear that.
    if (instance == this)
        instance = nullptr;
}

Task<> NotificationsManager::Start()
{
    // Checks once a second. The flag is set only if the first check fails, so a run that starts
    // with the policy approved keeps it false.
    while (!PlayerPrefsHelper::CheckPolicyApproved())
    {
        mFirstSession = true;
        co_await Delay(1s);
    }
    while (!UserData::Instance().Initialized())
    {
        Console::Info("Waiting UserData to init...");
        co_await Delay(1s);
    }
    Init();
}

void NotificationsManager::Init()
{
    Console::Info("[NotificationsManager] InitManager");
    PushServiceManager::Init();
    // Not made sooner, or leaving the game would start the scheduler before the policy is accepted.
    mNotificationsService =
        std::make_unique<NotificationsService>(Services::AnalyticsService(), *Services::ContainerLifeCycle());
    mNotificationsService->RefreshNotifications();
}

}

#include "moc_NotificationsManager.cpp"
