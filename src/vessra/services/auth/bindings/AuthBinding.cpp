#include "vessra/services/auth/bindings/AuthBinding.h"

#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/config/VessraPrefs.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/auth/AuthSubsystem.h"
#include "vessra/services/communicator/UnauthorizedRequest.h"
#include "vessra/services/communicator/VessraCommunicator.h"

#include <utility>

namespace Corvana::Vessra
{

AuthBinding::AuthBinding(std::string_view className, std::string providerId, std::unique_ptr<AuthIdFetcher> fetcher,
                         VessraCommunicator& communicator, AuthSubsystem& auth, std::shared_ptr<VessraConfig> config)
    : _providerId(std::move(providerId)), _fetcher(std::move(fetcher)), _communicator(communicator),
      _authSubsystem(auth), _config(std::move(config)), _logger(VessraServices::LogService().GetLogger(className)),
      _credentials(_config->ContextId())
{
}

std::string AuthBinding::GetUserId() const
{
    return _fetcher ? _fetcher->Value() : "";
}

const std::string& AuthBinding::GetClientKey() const
{
    return _config->ClientKey();
}

bool AuthBinding::IsBindDone()
{
    if (!_isBindDone)
        _isBindDone = VessraServices::SharedPrefs().GetInt(BindDonePrefsKey(), 0) == 1;
    return *_isBindDone;
}

void AuthBinding::SetBindDoneFlag(bool done)
{
    if (done == IsBindDone())
        return;

    _logger->LogTrace("({0}) Set bind done flag to {1}", _providerId, done);
    _isBindDone = done;
    if (done)
        VessraServices::SharedPrefs().SetInt(BindDonePrefsKey(), 1);
    else
        VessraServices::SharedPrefs().DeleteKey(BindDonePrefsKey());
}

std::string AuthBinding::BindDonePrefsKey() const
{
    return VessraPrefs::GetAuthBindDone(_config->ContextId()) + _providerId;
}

void AuthBinding::Start()
{
    if (std::exchange(_started, true))
        return _logger->LogTrace("Start - Already started");

    _logger->LogTrace("Start");
    if (!_fetcher || IsBindDone())
        return;
    _logger->LogTrace("Fetch");
    _fetcher->Fetch(true, [this](const std::string& uid) { OnIdFetched(uid); });
}

void AuthBinding::Bind(BindResultCallback callback)
{
    _bindResultCallback = std::move(callback);
    if (IsBindDone())
        return InvokeBindResultCallback("ok");

    const std::string login = _credentials.Login();
    const std::string password = _credentials.Password();
    const std::string userId = GetUserId();
    if (login.empty() || password.empty() || userId.empty())
        return;

    const auto data = MakeData(userId);
    data->Set("loginInt", login);
    data->Set("authInt", password);
    if (std::string token = GetAuthToken(); !token.empty())
        data->Set("auth", std::move(token));
    else
        _logger->LogTrace("({0}) user.bind - no auth token is used", _providerId);
    FillExtraParameters(*data);

    _logger->LogTrace("({0}) send user.bind", _providerId);
    Send("auth.bind", data, std::bind_front(&AuthBinding::OnBindResponse, this));
}

void AuthBinding::CheckAuthExists(CheckAuthExistsCallback callback)
{
    if (_fetcher)
        _fetcher->Fetch(false, [this, callback](const std::string& uid) { CheckAuthExists(uid, callback); });
}

void AuthBinding::CheckAuthExists(const std::string& userId, CheckAuthExistsCallback callback)
{
    _logger->LogTrace("({0}) CheckAuthExists {1}", _providerId, userId);
    const auto data = MakeData(userId);
    if (const int account = _authSubsystem.UserID(); account != 0)
        data->Set("userID", account);
    Send("auth.exists", data, [this, callback](const std::string& errorCode, const VessraObject& reply) {
        OnCheckAuthExistsResponse(errorCode, reply, callback);
    });
}

void AuthBinding::ResetAuth(std::function<void(const std::string&)> callback)
{
    const auto data = MakeData(GetUserId());
    data->Set("auth", GetAuthToken());
    FillExtraParameters(*data);
    Send("auth.reset", data, [this, callback](const std::string& errorCode, const VessraObject& reply) {
        if (errorCode == "ok")
        {
            const std::string login = reply.SafeGetString("uid");
            const std::string password = reply.SafeGetString("password");
            if (!login.empty() && !password.empty())
                _credentials.Store(login, password);
            SetBindDoneFlag(true);
        }
        if (callback)
            callback(errorCode);
    });
}

void AuthBinding::OnBindResponse(const std::string& errorCode, const VessraObject&)
{
    _logger->LogTrace("({0}) OnBindResponse - {1}", _providerId, errorCode);
    if (errorCode == "ok")
        SetBindDoneFlag(true);
    InvokeBindResultCallback(errorCode);
}

void AuthBinding::InvokeBindResultCallback(const std::string& errorCode)
{
    _logger->LogTrace("({0}) InvokeBindResultCallback - {1}", _providerId, errorCode);
    if (const BindResultCallback callback = std::exchange(_bindResultCallback, nullptr))
        callback(*this, errorCode);
}

void AuthBinding::OnIdFetched(const std::string& uid)
{
    _logger->LogTrace("OnIdFetched: {0}", uid);
    if (!uid.empty() && !IsBindDone())
        CheckAuthExists(uid, nullptr);
}

void AuthBinding::OnCheckAuthExistsResponse(const std::string& errorCode, const VessraObject& data,
                                            const CheckAuthExistsCallback& callback)
{
    const bool exists = errorCode == "ok";
    const bool isMe = data.SafeGetValue<bool>("isSame");
    const std::string userName = data.SafeGetString("name");
    if (isMe)
        SetBindDoneFlag(true);

    const Engine::Lifetime alive = _scope.GetLifetime();
    if (callback)
        callback(*this, exists, isMe, userName);
    if (!alive.IsAlive() || !_communicator.LoggedIn())
        return;

    if (!exists)
        Bind();
    else if (!isMe)
    {
        _logger->LogTrace(
            "({0}) OnCheckAuthExistsResponse - another account found - InvokeAccountBindingCollisionEvent",
            _providerId);
        _authSubsystem.OnAccountBindingCollision(*this, userName);
    }
}

VessraObjectPtr AuthBinding::MakeData(const std::string& userId) const
{
    return VessraObject::Make({{"ckey", GetClientKey()}, {"provider", _providerId}, {"login", userId}});
}

void AuthBinding::Send(std::string messageType, VessraObjectPtr data,
                       std::function<void(const std::string&, const VessraObject&)> onReply)
{
    UnauthorizedRequest::Create(&_communicator, std::move(messageType), std::move(data))
        ->Request(
            _scope.Guard([onReply = std::move(onReply)](const std::string& errorCode, const VessraObjectPtr& reply) {
                onReply(errorCode, OrEmpty(reply));
            }));
}

}
