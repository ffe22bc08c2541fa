/*
 * Starts the push SDK once and passes its clicks and tokens on as events.
 */
#include "monetization/platform/notifications/PushNotificationsService.h"

#include "engine/core/Console.h"
#include "sdk/Installed.h"
#include "sdk/Push.h"

namespace Corvana::Framework
{

void PushNotificationsService::Init()
{
    // Repeated calls end here, so the handlers below are added only once.
    if (std::exchange(_initialized, true))
        return;
    Engine::Console::Info("[PushNotificationsService] Init");

    auto& push = Sdk::Get<Sdk::IPush>();
    push.SetConsentRequired(true);
    push.Initialize(_appId);
    // The click handler is in place before consent is given.
    push.OnNotificationClicked.Add(_scope, [this](const std::string& payload) { NotificationReceived.Raise(payload); });
    push.SetConsentGiven(true);
    push.OnSubscriptionChanged.Add(_scope, [this](const std::string& token) { PushTokenReceived.Raise(token); });
    // Logs in a user whose id arrived before `Init`; later ids go straight to the SDK in
    // `SetUserId`.
    if (!_userID.empty())
        push.Login(_userID);
}

void PushNotificationsService::SetUserId(const std::string& uid)
{
    _userID = uid;
    if (_initialized)
        Sdk::Get<Sdk::IPush>().Login(uid);
}

}
