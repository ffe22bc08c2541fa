/*
 * Starts the push service once, then waits in the background for the player's account id and logs
 * the service in with it. The click handler and the wait belong to the global scope, so they don't
 * depend on the object that called `Init`.
 */
#include "game/shell/notifications/PushServiceManager.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "engine/storage/BuildSettings.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/backend/Server.h"
#include "game/shell/services/Services.h"
#include "sdk/Installed.h"
#include "sdk/Push.h"
#include "vessra/api/context/VessraApiContext.h"
#include "vessra/services/auth/AuthSubsystem.h"
#include "vessra/services/communicator/VessraCommunicator.h"

namespace App
{

using namespace Engine;

namespace
{

/// 0 while there is no connection, or no account yet.
int ConnectedUserId()
{
    auto* context = Server::TryGetVessraContext();
    return context && context->Communicator().Connected() ? context->Auth().UserID() : 0;
}

}

void PushServiceManager::Init()
{
    // Sets the flag and tests its old value in one step, so a repeated call adds no second click
    // handler.
    if (std::exchange(mInitialized, true))
        return;

    Console::Info("[PushServiceManager] Init");
    auto& push = Sdk::Get<Sdk::IPush>();
    // Consent is made a requirement before the start and given only after the click handler is in
    // place.
    push.SetConsentRequired(true);
    push.Initialize(BuildSettings::GetString("push.appId"));
    push.OnNotificationClicked.Add(Scope::Global(), HandleNotificationOpened);
    push.SetConsentGiven(true);
    Scope::Global().Run(SetExternalUserIdAsync());
}

Task<> PushServiceManager::SetExternalUserIdAsync()
{
    // 0 means "not yet", so this waits for as long as there is no connected account.
    while (ConnectedUserId() == 0)
        co_await DelayReal(100ms);

    const std::string userId = std::to_string(ConnectedUserId());
    Console::Info("[PushServiceManager] User id " + userId);
    Sdk::Get<Sdk::IPush>().Login(userId);
}

void PushServiceManager::HandleNotificationOpened(const std::string& rawPayload)
{
    Console::Info("АНАЛИТИКА - вернулись с пуш уведомления");
    Services::AnalyticsService()->NotificationReceived(rawPayload);
}

}
