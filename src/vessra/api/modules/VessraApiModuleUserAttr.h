/*
 * Declares the requests that read and change attributes, each with a callback type whose
 * parameters match the fields taken from the reply. Beside them it holds a replaceable
 * `Api::UserAttributes` object and a flag that is set once `GetAll` is answered. Callbacks may be
 * left out, as they default to empty.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"
#include "vessra/api/records/AttributeRecords.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

// A declaration is enough here, as `std::shared_ptr` can hold a type that is not yet defined.
class UserAttributes;

/// The attributes of the player's account, and the public ones of other accounts.
class VessraApiModuleUserAttr : public RequestModule
{
public:
    using GetCallback =
        std::function<void(const std::string& errorCode, const std::string& key, const std::string& login,
                           const std::string& provider, int userID, const VessraValue& val)>;
    using SetCallback =
        std::function<void(const std::string& errorCode, const std::string& key, const VessraValue& val)>;
    using IncCallback = std::function<void(const std::string& errorCode, const std::string& key, int val)>;
    using DecCallback = std::function<void(const std::string& errorCode, const std::string& key, int val)>;
    using GetMultiCallback = std::function<void(
        const std::string& errorCode, const std::vector<UserAttribute>& data, const std::string& key,
        const std::string& login, const std::string& provider, const std::string& tag, int userID, int userName)>;
    using SetMultiCallback = std::function<void(const std::string& errorCode, const std::vector<UserAttribute>& data,
                                                const std::string& key)>;
    using GetPrivateCallback =
        std::function<void(const std::string& errorCode, const std::vector<UserAttribute>& data)>;
    using GetPublicCallback = std::function<void(const std::string& errorCode, const std::vector<UserAttribute>& data)>;
    using GetAllCallback = std::function<void(const std::string& errorCode, Api::UserAttributes& attributes)>;

    explicit VessraApiModuleUserAttr(AbstractVessraApiService& service);

    // The callback gets the key, login, provider and user id along with the value, so one callback
    // can tell the replies to several requests apart.
    bool Get(const std::string& key, const OptionalText& login = {}, const OptionalText& provider = {}, int userID = 0,
             GetCallback callback = {});
    bool Set(const std::string& key, const VessraValue& val, SetCallback callback = {});
    // The callback's `val` is a plain int here, unlike the `VessraValue` that `Set` takes and
    // hands back.
    bool Inc(const std::string& key, int val, IncCallback callback = {});
    bool Dec(const std::string& key, int val, DecCallback callback = {});
    bool GetMulti(const std::vector<std::string>& keys, const OptionalText& login = {},
                  const OptionalText& provider = {}, const OptionalText& tag = {}, int userID = 0,
                  const OptionalText& userName = {}, GetMultiCallback callback = {});
    bool SetMulti(const std::vector<UserAttributeSetMulti>& data, SetMultiCallback callback = {});
    bool GetPrivate(GetPrivateCallback callback = {});
    bool GetPublic(const OptionalText& login = {}, const OptionalText& provider = {}, int userID = 0,
                   const OptionalText& userName = {}, GetPublicCallback callback = {});

    /// Refreshes `UserAttributes`, and calls back in the frame after the reply.
    bool GetAll(GetAllCallback callback = {});

    // The return type needs `Api::` because inside the class the bare name means this method. The
    // reference is good only while the object lives, and `SetUserAttributes` may drop its last
    // owner.
    Api::UserAttributes& UserAttributes() const { return *_userAttributes; }
    // Must not be given null, since `UserAttributes` and `FinishGetAll` dereference the pointer.
    void SetUserAttributes(std::shared_ptr<Api::UserAttributes> attributes) { _userAttributes = std::move(attributes); }

    /// Whether `GetAll` has been answered, with whatever error code.
    bool Initialized() const { return _initialized; }
    // Changes only the flag; the attributes stay as they are, and the next answer to `GetAll` sets
    // it to true again.
    void SetInitialized(bool initialized) { _initialized = initialized; }

private:
    Engine::Task<> FinishGetAll(std::string errorCode, GetAllCallback callback);

    std::shared_ptr<Api::UserAttributes> _userAttributes;
    bool _initialized = false;
};

}
