#pragma once

#include "engine/core/Event.h"

#include <string>
#include <utility>

namespace Corvana::Framework
{

/// Push notifications through the installed push SDK.
class PushNotificationsService
{
public:
    explicit PushNotificationsService(std::string appId) : _appId(std::move(appId)) {}

    void Init();
    /// May be called before `Init`.
    void SetUserId(const std::string& uid);

    /// Carries the raw payload of a push that the player opened.
    Engine::Event<const std::string&> NotificationReceived;
    Engine::Event<const std::string&> PushTokenReceived;

private:
    std::string _appId;
    bool _initialized = false;
    std::string _userID;
    Engine::Scope _scope;
};

}
