/*
 * Sends requests and routes pushes for the modules built on `RequestModule`. An operation's
 * parameters become one data object, and the reply goes to the handler made by `Send`, which asks
 * `Source::In` for each callback argument. Pushes go through `_pushes`, which maps a message type
 * to its handler; `AddPush` fills it and `OnMessageReceived` looks it up.
 */
#include "vessra/api/modules/RequestModule.h"

namespace Corvana::Vessra::Api
{

namespace
{

VessraValue Parsed(const VessraValue& text)
{
    if (text.IsAbsent())
        return {};
    // Inside a list, one entry that is present but not a string fails the whole read, while an
    // absent one becomes an empty value.
    if (!text.Is<std::string>())
        throw ConversionError();
    return VessraObject::FromJSONString(*text.GetIf<std::string>());
}

}

constinit const RequestModule::Source RequestModule::ERROR_CODE("", Source::Kind::ErrorCode);

VessraValue RequestModule::Source::In(const std::string& errorCode, const VessraObjectPtr& data) const
{
    if (kind == Kind::ErrorCode)
        return errorCode;

    const VessraValue& value = OrEmpty(data)[key];
    if (kind == Kind::Field)
        return value;

    const VessraListPtr texts = value.List();
    // A lone field that is neither a list nor a string reads as an empty value and does not throw.
    if (!texts)
        return value.Is<std::string>() ? Parsed(value) : VessraValue();

    VessraList records;
    for (const VessraValue& text : *texts)
        records.push_back(Parsed(text));
    return records;
}

bool RequestModule::Post(std::string messageType, std::initializer_list<Parameter> parameters)
{
    return SendRequest(std::move(messageType), parameters, [](const std::string&, const VessraObjectPtr&) {});
}

bool RequestModule::SendRequest(std::string messageType, std::initializer_list<Parameter> parameters,
                                ResponseHandler onReply)
{
    const auto data = VessraObject::Make();
    for (const Parameter& parameter : parameters)
    {
        if (parameter.sent)
            data->Set(parameter.key, parameter.value);
    }
    CreateRequest(std::move(messageType), data)->Request(std::move(onReply));
    return true;
}

void RequestModule::AddPush(std::string messageType, ResponseHandler onPush)
{
    // `emplace` keeps the first handler when a type is added twice.
    _pushes.emplace(std::move(messageType), std::move(onPush));
    SubscribeOnMessageReceived(this, &RequestModule::OnMessageReceived);
}

void RequestModule::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                      const VessraObjectPtr& data, int)
{
    if (const auto push = _pushes.find(messageType); push != _pushes.end())
        push->second(errorCode, data);
}

}
