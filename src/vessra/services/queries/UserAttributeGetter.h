#pragma once

#include "vessra/core/message/VessraObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra
{

class VessraCommunicator;

/// Reads attributes of any account, named by its user id or by a provider's login. Without a communicator, or when
/// the reply has no data, the answer is "error".
class UserAttributeGetter
{
public:
    using GetUserAttributeCallback =
        std::function<void(const std::string& errorCode, const std::string& key, const VessraValue& value)>;
    /// Of a key that the reply lists twice, the last value counts.
    using GetUserAttributesCallback = std::function<void(const std::string& errorCode, const VessraObjectPtr& values)>;

    explicit UserAttributeGetter(VessraCommunicator* communicator) : _communicator(communicator) {}

    void GetUserAttribute(int userId, const std::string& key, GetUserAttributeCallback callback) const;
    void GetUserAttribute(const std::string& providerId, const std::string& loginId, const std::string& key,
                          GetUserAttributeCallback callback) const;
    void GetUserAttribute(VessraObject requestData, const std::string& key, GetUserAttributeCallback callback) const;

    void GetUserAttributes(int userId, const std::vector<std::string>& keys, GetUserAttributesCallback callback) const;
    void GetUserAttributes(const std::string& providerId, const std::string& loginId,
                           const std::vector<std::string>& keys, GetUserAttributesCallback callback) const;
    void GetUserAttributes(VessraObject requestData, GetUserAttributesCallback callback) const;

private:
    VessraCommunicator* _communicator;
};

/// Reads one attribute and the name of the account behind a provider's login. It works before the login.
class UnauthorizedUserAttributeGetter
{
public:
    using GetUserAttributeCallback = std::function<void(const std::string& errorCode, const std::string& userName,
                                                        const std::string& key, const VessraValue& value)>;

    explicit UnauthorizedUserAttributeGetter(VessraCommunicator* communicator) : _communicator(communicator) {}

    void GetUserAttribute(const std::string& providerId, const std::string& userId, const std::string& key,
                          GetUserAttributeCallback callback) const;

private:
    VessraCommunicator* _communicator;
};

}
