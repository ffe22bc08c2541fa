/*
 * Builds each attribute request from a message name, its parameters, the callback and the names of
 * the reply fields that the callback takes. `GetAll` differs: its callback gets the shared
 * `_userAttributes` object, so the request asks for the error code alone, and `FinishGetAll` calls
 * back a frame later.
 */
#include "vessra/api/modules/VessraApiModuleUserAttr.h"

#include "engine/core/Waits.h"
#include "vessra/api/attributes/UserAttributes.h"

#include <utility>

namespace Corvana::Vessra::Api
{

VessraApiModuleUserAttr::VessraApiModuleUserAttr(AbstractVessraApiService& service)
    : RequestModule(service), _userAttributes(std::make_shared<Api::UserAttributes>(service))
{
}

bool VessraApiModuleUserAttr::Get(const std::string& key, const OptionalText& login, const OptionalText& provider,
                                  int userID, GetCallback callback)
{
    // The names after `ERROR_CODE` must keep the order of the parameters of `GetCallback`: key,
    // login, provider, userID, val.
    return Send("attr.get",
                {{"key", key}, Optional("login", login), Optional("provider", provider), Optional("userID", userID)},
                std::move(callback), ERROR_CODE, "key", "login", "provider", "userID", "val");
}

bool VessraApiModuleUserAttr::Set(const std::string& key, const VessraValue& val, SetCallback callback)
{
    return Send("attr.set", {{"key", key}, {"val", val}}, std::move(callback), ERROR_CODE, "key", "val");
}

bool VessraApiModuleUserAttr::Inc(const std::string& key, int val, IncCallback callback)
{
    return Send("attr.inc", {{"key", key}, {"val", val}}, std::move(callback), ERROR_CODE, "key", "val");
}

bool VessraApiModuleUserAttr::Dec(const std::string& key, int val, DecCallback callback)
{
    return Send("attr.dec", {{"key", key}, {"val", val}}, std::move(callback), ERROR_CODE, "key", "val");
}

bool VessraApiModuleUserAttr::GetMulti(const std::vector<std::string>& keys, const OptionalText& login,
                                       const OptionalText& provider, const OptionalText& tag, int userID,
                                       const OptionalText& userName, GetMultiCallback callback)
{
    return Send("attr.getMulti",
                {{"keys", keys},
                 Optional("login", login),
                 Optional("provider", provider),
                 Optional("tag", tag),
                 Optional("userID", userID),
                 Optional("userName", userName)},
                std::move(callback), ERROR_CODE, "data", "key", "login", "provider", "tag", "userID", "userName");
}

bool VessraApiModuleUserAttr::SetMulti(const std::vector<UserAttributeSetMulti>& data, SetMultiCallback callback)
{
    // The request carries a list of `UserAttributeSetMulti`, while the callback gets `data` as
    // `UserAttribute`, without the action.
    return Send("attr.setMulti", {{"data", data}}, std::move(callback), ERROR_CODE, "data", "key");
}

bool VessraApiModuleUserAttr::GetPrivate(GetPrivateCallback callback)
{
    return Send("attr.getPrivate", {}, std::move(callback), ERROR_CODE, "data");
}

bool VessraApiModuleUserAttr::GetPublic(const OptionalText& login, const OptionalText& provider, int userID,
                                        const OptionalText& userName, GetPublicCallback callback)
{
    return Send("attr.getPublic",
                {Optional("login", login), Optional("provider", provider), Optional("userID", userID),
                 Optional("userName", userName)},
                std::move(callback), ERROR_CODE, "data");
}

// The attributes hear the reply themselves, and before the request does.
bool VessraApiModuleUserAttr::GetAll(GetAllCallback callback)
{
    // The lambda is not mutable, so `callback` is const inside it and is copied into the
    // coroutine.
    const StatusCallback onReply =
        GetScope().Guard([this, callback = std::move(callback)](const std::string& errorCode) {
            GetScope().Run(FinishGetAll(errorCode, callback));
        });
    return Send("attr.getAll", {}, onReply, ERROR_CODE);
}

// Both parameters are taken by value because they are used after a wait: they then live in the
// coroutine's frame, while a reference to the reply's text could outlive it.
Engine::Task<> VessraApiModuleUserAttr::FinishGetAll(std::string errorCode, GetAllCallback callback)
{
    // Set before the wait, so `Initialized` is already true one frame before the callback runs.
    _initialized = true;
    co_await Engine::NextFrame();
    // An empty callback, the default, must be skipped, since calling it would throw. The
    // attributes are looked up now, so an object given to `SetUserAttributes` during the wait is
    // the one passed.
    if (callback)
        callback(errorCode, *_userAttributes);
}

}
