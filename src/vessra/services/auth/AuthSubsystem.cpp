/*
 * Logs the player in on each new connection once automatic login is on, and keeps the credentials
 * and user id between sessions. `Authorize` uses the stored credentials if there are any and
 * otherwise starts a registration. The answer to a login arrives as a "user.login" message, which
 * leads to success, a delayed retry, a new registration or a disconnect. A registration is also
 * answered by its own reply, and `_registering` holds back the bindings and `LoginSucceeded` until
 * that reply has delivered the credentials.
 */
#include "vessra/services/auth/AuthSubsystem.h"

#include "engine/core/Waits.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/config/VessraPrefs.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/communicator/UnauthorizedRequest.h"
#include "vessra/services/communicator/VessraCommunicator.h"

#include <algorithm>
#include <utility>

namespace Corvana::Vessra
{

using namespace std::chrono_literals;

AuthSubsystem::AuthSubsystem(VessraCommunicator& communicator, std::shared_ptr<VessraConfig> config)
    : _communicator(communicator), _config(std::move(config)),
      _analytics(VessraServices::Analytics().GetTracker(_config->ContextId())),
      _logger(VessraServices::LogService().GetLogger("AuthSubsystem")),
      _safeEventRaiser([logger = _logger](int handler, const std::exception_ptr& error) {
          logger->LogTrace("RaiseEvent - Error in the handler {0}: {1}", handler, LogUtil::GetReducedException(error));
      }),
      _credentials(_config->ContextId())
{
    _communicator.ConnectionSucceeded.Add(_scope, this, &AuthSubsystem::OnConnectionSucceeded);
}

// Zero stands for no id and is not cached, so the preferences are read again on each call until an
// id turns up.
int AuthSubsystem::UserID()
{
    if (_userID != 0)
        return _userID;

    auto& prefs = VessraServices::SharedPrefs();
    const std::string key = VessraPrefs::GetLoginUserID(_config->ContextId());
    int id = prefs.GetInt(key, 0);
    // An earlier version stored it as text.
    if (id == 0)
        id = VessraValue(prefs.GetString(key, "")).As<int>().value_or(0);
    // Writes the id back as a number, so an id stored as the text "42" is parsed only once.
    if (id != 0)
        SetUserID(id);
    return id;
}

void AuthSubsystem::SetUserID(int id)
{
    _userID = id;
    VessraServices::SharedPrefs().SetInt(VessraPrefs::GetLoginUserID(_config->ContextId()), id);
    _analytics.SetUserId(std::to_string(id));
}

// Retries come through here too, so one that wakes after the connection is lost, or after a login,
// does nothing.
void AuthSubsystem::Authorize()
{
    if (!_communicator.Connected() || _communicator.LoggedIn())
        return;

    _logger->LogTrace("({0}) Authorize", _communicator.InstanceId);
    if (_useDefaultBindings)
        InitDefaultBindings();
    if (!LoginWithInternalAuthData())
        StartRegistration();
}

// Only replaces the stored credentials and does not log in; the next `Authorize` uses them. On
// failure the present account stays as it was, and `callback` gets false.
void AuthSubsystem::ClaimRestoreToken(const std::string& token, std::function<void(bool)> callback)
{
    const auto data = VessraObject::Make({{"ckey", _config->ClientKey()}, {"token", token}});
    const auto onReply = [this, callback = std::move(callback)](const std::string& errorCode,
                                                                const VessraObjectPtr& reply) {
        const std::string login = OrEmpty(reply).SafeGetString("uid");
        const std::string password = OrEmpty(reply).SafeGetString("password");
        // An "ok" without credentials must not cost the player those of the present account.
        const bool restored = errorCode == "ok" && !login.empty() && !password.empty();
        if (restored)
        {
            ClearAllBindings();
            // Clears the saved id as well as the cached one, since `UserID` would otherwise read
            // the previous account's id back from the preferences.
            SetUserID(0);
            _credentials.Store(login, password);
        }
        if (callback)
            callback(restored);
    };
    UnauthorizedRequest::Create(&_communicator, "auth.restore", data)->Request(_scope.Guard(onReply));
}

void AuthSubsystem::ReloginTo(AuthBinding& binding, std::function<void()> destroyContext,
                              std::function<void()> startContext)
{
    binding.ResetAuth(_scope.Guard([this, &binding, destroyContext, startContext](const std::string&) {
        ClearAllBindings();
        // `binding` need not be one of `_bindings`, so its flag is cleared separately.
        binding.SetBindDoneFlag(false);
        _userID = 0;
        if (destroyContext)
            destroyContext();
        // Scheduled on the global scope, because `destroyContext` may end this object's own scope,
        // and the start must still happen.
        if (startContext)
            Engine::Scope::Global().After(1s, startContext, Engine::Clock::Real);
    }));
}

void AuthSubsystem::BindAll()
{
    for (const auto& binding : _bindings)
        binding->Bind();
}

void AuthSubsystem::ClearAllBindings()
{
    for (const auto& binding : _bindings)
        binding->SetBindDoneFlag(false);
}

void AuthSubsystem::OnAccountBindingCollision(AuthBinding& binding, const std::string& userName)
{
    if (_automaticallyBindCollisions)
        binding.Bind();
    else
        AccountBindingCollision.Raise(binding, userName);
}

void AuthSubsystem::RequestRegisterAndLogin(VessraListPtr providers)
{
    const auto data = MakeAuthData({{"ckey", _config->ClientKey()}, {"auths", std::move(providers)}});
    // Set before the request goes out, so that a "user.login" message arriving ahead of the reply
    // finds it true.
    _registering = true;
    RunAuthRequest([&] {
        UnauthorizedRequest::Create(&_communicator, "auth.registerAndLogin", data)
            ->Request(_scope.Guard([this](const std::string& errorCode, const VessraObjectPtr& reply) {
                OnRegistered(errorCode, OrEmpty(reply));
            }));
    });
}

void AuthSubsystem::OnConnectionSucceeded()
{
    // A registration that the last connection left unfinished will never be answered.
    _registration.Clear();
    // Left true, the flag would make a plain login on this connection return from
    // `OnLoginSucceeded` before the bindings start.
    _registering = false;

    _justRegistered = false;
    _loginAttempt = 0;
    // Without this, a connection that ended before its login would leave its subscription behind,
    // and each answer would be handled twice.
    _awaitingLogin.Clear();
    _communicator.MessageReceived.Add(_awaitingLogin, this, &AuthSubsystem::OnMessageReceived);
    if (_autoLogin)
        Authorize();
}

void AuthSubsystem::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                      const VessraObjectPtr& data, int)
{
    if (messageType == "user.login")
        OnLogin(errorCode, OrEmpty(data));
}

void AuthSubsystem::OnLogin(const std::string& errorCode, const VessraObject& data)
{
    if (errorCode == "ok" || errorCode == "alreadyLoggedIn")
        OnLoginSucceeded(data);
    else if (errorCode == "userOnline" || errorCode == "logoutInProgress")
    {
        // The subscription stays in place during the wait, so the answer to the retry is heard as
        // well. A new connection or a successful login sets the count back to zero.
        if (_loginAttempt < MAX_LOGIN_RETRIES)
            _scope.Run(DelayedAuthorize());
        else
            Disconnect();
    }
    else if (errorCode == "noSuchUser" || errorCode == "loginDataWrong")
    {
        // With the refused credentials gone, a later `Authorize` goes to registration instead of
        // trying them again.
        _credentials.Delete();
        StartRegistration();
    }
    else
    {
        _logger->LogError("({0}) {1} - Unexpected error code: {2}", _communicator.InstanceId, "user.login", errorCode);
        Disconnect();
    }
}

void AuthSubsystem::OnLoginSucceeded(const VessraObject& data)
{
    SetUserID(data.SafeGetValue<int>("id"));
    if (const auto* name = data["name"].GetIf<std::string>())
        _userName = *name;
    _loginAttempt = 0;
    // From the first successful login on, every new connection authorizes by itself.
    _autoLogin = true;
    _awaitingLogin.Clear();

    // A registration's own reply, with the credentials, is still to come.
    if (_registering)
        return;
    StartBindings();
    _safeEventRaiser.RaiseEvent(LoginSucceeded);
}

// May be the second pass through `OnLoginSucceeded` for one registration: the "user.login" message
// can already have set the user id, and this one goes on to the bindings and the event.
void AuthSubsystem::OnRegistered(const std::string& errorCode, const VessraObject& reply)
{
    // Must be cleared before the call to `OnLoginSucceeded` below, which would otherwise return
    // early and never raise `LoginSucceeded`.
    _registering = false;
    if (errorCode != "ok")
        return;

    _credentials.Store(reply.SafeGetString("uid"), reply.SafeGetString("password"));
    _justRegistered = reply.SafeGetValue<bool>("registrationDone");
    if (const VessraListPtr bound = reply["authsBinded"].List())
    {
        // The flags are set before `OnLoginSucceeded` starts the bindings.
        for (const VessraValue& item : *bound)
            MarkBound(OrEmpty(item.Record()).SafeGetString("provider"));
    }
    OnLoginSucceeded(reply);
}

// Returns false, with nothing sent, when either half of the credentials is missing. True means
// only that the login was requested.
bool AuthSubsystem::LoginWithInternalAuthData()
{
    const std::string login = _credentials.Login();
    const std::string password = _credentials.Password();
    if (login.empty() || password.empty())
        return false;

    const auto data = MakeAuthData({{"login", login}, {"auth", password}});
    // Only measures the time to the reply, as a number of milliseconds: a quarter of a second
    // gives 250.0. The outcome itself is handled in `OnMessageReceived`.
    const auto trackTime = [&analytics = _analytics, start = Engine::Time::Real()](const auto&, const auto&) {
        analytics.TrackEvent("user.login", {{"request_time", (Engine::Time::Real() - start) / 1.0ms}});
    };
    RunAuthRequest([&] { UnauthorizedRequest::Create(&_communicator, "user.login", data)->Request(trackTime); });
    return true;
}

void AuthSubsystem::StartRegistration()
{
    // Drops a registration that is still running, so that there is never more than one.
    _registration.Clear();
    _registration.Run(RegisterAndLogin());
}

VessraObjectPtr AuthSubsystem::MakeAuthData(std::initializer_list<VessraObject::Entry> entries) const
{
    // Works on a copy, so the login parameters in the config do not gain the fields added here.
    const auto data = std::make_shared<VessraObject>(OrEmpty(_config->LoginParameters()));
    for (const auto& [key, value] : entries)
        data->Set(key, value);
    data->Set("version", VessraClient::VESSRA_VERSION);
    data->Set("appInfo", _config->AppInfo());
    data->Set("flagAutoJoinRoom", _config->AutoJoinRoom());
    data->Set("flagCanAck", true);
    if (_config->CompressionEnabled())
        data->Set("flagCanPack", true);
    return data;
}

// Keeps batch mode on through both the request and the `LoginRequested` event, so that whatever
// the handlers send falls under the same mode as the login. The earlier mode is then restored,
// which matters if the caller had already switched batching on.
void AuthSubsystem::RunAuthRequest(const std::function<void()>& request)
{
    _communicator.DisposeRequests();
    const bool wasBatching = _communicator.BatchMode();
    _communicator.SetBatchMode(true);
    request();

    // A handler may destroy this object, so the lifetime is taken before the event, and no member
    // is touched afterwards unless it is still alive.
    const Engine::Lifetime alive = _scope.GetLifetime();
    _safeEventRaiser.RaiseEvent(LoginRequested);
    if (alive.IsAlive())
        _communicator.SetBatchMode(wasBatching);
}

Engine::Task<> AuthSubsystem::DelayedAuthorize()
{
    // The wait grows by a second each time: 1 s before the first retry, 2 s before the second, 3 s
    // before the third.
    co_await Engine::DelayReal(++_loginAttempt * 1s);
    Authorize();
}

void AuthSubsystem::Disconnect()
{
    // Stops listening first, so a late "user.login" message cannot start another retry or
    // registration.
    _awaitingLogin.Clear();
    _communicator.Disconnect();
}

void AuthSubsystem::StartBindings()
{
    _logger->LogInformation("StartBindings");
    for (const auto& binding : _bindings)
        binding->Start();
}

void AuthSubsystem::MarkBound(const std::string& provider)
{
    if (provider.empty())
        return;

    const auto binding = std::ranges::find(_bindings, provider, &AuthBinding::ProviderId);
    // A provider without a binding in the list has its flag written straight to the preferences,
    // under a key that ends in the provider's id, so the server's answer is not lost.
    if (binding != _bindings.end())
        (*binding)->SetBindDoneFlag(true);
    else
        VessraServices::SharedPrefs().SetInt(VessraPrefs::GetAuthBindDone(_config->ContextId()) + provider, 1);
}

}
