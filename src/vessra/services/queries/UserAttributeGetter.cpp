#include "vessra/services/queries/UserAttributeGetter.h"

#include "vessra/services/communicator/UnauthorizedRequest.h"

#include <utility>

namespace Corvana::Vessra
{

namespace
{

/// Without a communicator, answers at once with no data.
void Query(VessraCommunicator* communicator, std::string messageType, VessraObject data, ResponseHandler onReply)
{
    if (!communicator)
        return onReply("error", nullptr);
    UnauthorizedRequest::Create(communicator, std::move(messageType), std::make_shared<VessraObject>(std::move(data)))
        ->Request(std::move(onReply));
}

VessraObjectPtr ValuesByKey(const VessraList& attributes)
{
    const auto values = VessraObject::Make();
    for (const VessraValue& item : attributes)
    {
        if (const VessraObjectPtr attribute = item.Record())
            values->Set(attribute->SafeGetString("key"), (*attribute)["val"]);
    }
    return values;
}

}

void UserAttributeGetter::GetUserAttribute(int userId, const std::string& key, GetUserAttributeCallback callback) const
{
    GetUserAttribute(VessraObject{{"userID", userId}}, key, std::move(callback));
}

void UserAttributeGetter::GetUserAttribute(const std::string& providerId, const std::string& loginId,
                                           const std::string& key, GetUserAttributeCallback callback) const
{
    GetUserAttribute(VessraObject{{"provider", providerId}, {"login", loginId}}, key, std::move(callback));
}

void UserAttributeGetter::GetUserAttribute(VessraObject requestData, const std::string& key,
                                           GetUserAttributeCallback callback) const
{
    requestData.Set("key", key);
    const auto onReply = [key, callback](const std::string& errorCode, const VessraObjectPtr& data) {
        if (callback && data)
            callback(errorCode, data->SafeGetString("key"), (*data)["val"]);
        else if (callback)
            callback("error", key, nullptr);
    };
    Query(_communicator, "attr.get", std::move(requestData), onReply);
}

void UserAttributeGetter::GetUserAttributes(int userId, const std::vector<std::string>& keys,
                                            GetUserAttributesCallback callback) const
{
    GetUserAttributes(VessraObject{{"userID", userId}, {"keys", keys}}, std::move(callback));
}

void UserAttributeGetter::GetUserAttributes(const std::string& providerId, const std::string& loginId,
                                            const std::vector<std::string>& keys,
                                            GetUserAttributesCallback callback) const
{
    GetUserAttributes(VessraObject{{"provider", providerId}, {"login", loginId}, {"keys", keys}}, std::move(callback));
}

void UserAttributeGetter::GetUserAttributes(VessraObject requestData, GetUserAttributesCallback callback) const
{
    const auto onReply = [callback](const std::string& errorCode, const VessraObjectPtr& data) {
        const VessraListPtr attributes = OrEmpty(data)["data"].List();
        if (callback && attributes)
            callback(errorCode, ValuesByKey(*attributes));
        else if (callback)
            callback("error", nullptr);
    };
    Query(_communicator, "attr.getMulti", std::move(requestData), onReply);
}

void UnauthorizedUserAttributeGetter::GetUserAttribute(const std::string& providerId, const std::string& userId,
                                                       const std::string& key, GetUserAttributeCallback callback) const
{
    const auto onReply = [key, callback](const std::string& errorCode, const VessraObjectPtr& data) {
        if (callback && data)
            callback(errorCode, data->SafeGetString("name"), data->SafeGetString("key"), (*data)["val"]);
        else if (callback)
            callback("error", "", key, nullptr);
    };
    Query(_communicator, "auth.getAttr", {{"provider", providerId}, {"login", userId}, {"key", key}}, onReply);
}

}
