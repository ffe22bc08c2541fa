#pragma once

#include "engine/core/Event.h"
#include "vessra/api/records/ApiRecord.h"
#include "vessra/services/modules/VessraApiModule.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Corvana::Vessra::Api
{

/// For an operation whose reply says nothing but its error code.
using StatusCallback = std::function<void(const std::string& errorCode)>;

template <typename Handler>
struct EventFor;

template <typename... Args>
struct EventFor<void(Args...)>
{
    using Type = Engine::Event<Args...>;
};

template <typename Handler>
using PushEvent = typename EventFor<Handler>::Type;

/// What the game's modules are declared with. An operation names its message, its parameters, and where in the reply
/// each argument of its callback is found; the callback's own types say how they are read. A push does likewise.
///
/// Every operation returns true. Its callback gets the reply's fields whatever the error code, empty where they are
/// missing. It is not called for a request that is dropped, or for a reply whose list holds anything but records.
class RequestModule : public VessraApiModule
{
public:
    using VessraApiModule::VessraApiModule;

protected:
    struct Parameter
    {
        std::string_view key;
        VessraValue value;
        bool sent = true;
    };

    /// Where an argument comes from. A bare key converts to one.
    struct Source
    {
        enum class Kind
        {
            Field,
            JsonText,
            ErrorCode,
        };

        constexpr Source(const char* key, Kind kind = Kind::Field) : key(key), kind(kind) {}
        VessraValue In(const std::string& errorCode, const VessraObjectPtr& data) const;

        std::string_view key;
        Kind kind;
    };

    static const Source ERROR_CODE;

    /// A field that holds its record, or each record of its list, as JSON text.
    static Source JsonText(const char* key) { return {key, Source::Kind::JsonText}; }

    /// A parameter that is left out while it is absent, 0 or false.
    template <typename T>
    static Parameter Optional(std::string_view key, const T& value)
    {
        return {key, value, value != T{}};
    }

    template <typename... Args, typename... Sources>
    bool Send(std::string messageType, std::initializer_list<Parameter> parameters,
              std::function<void(Args...)> callback, Sources... sources)
    {
        if (!callback)
            return Post(std::move(messageType), parameters);
        return SendRequest(std::move(messageType), parameters, Reading<Args...>(std::move(callback), sources...));
    }

    /// Sends a request whose reply is of no interest. It is still repeated while the service is offline.
    bool Post(std::string messageType, std::initializer_list<Parameter> parameters);

    template <typename... Args, typename... Sources>
    void RaiseOnPush(std::string messageType, Engine::Event<Args...>& event, Sources... sources)
    {
        const auto raise = Reading<Args...>([&event](Args... arguments) { event.Raise(arguments...); }, sources...);
        AddPush(std::move(messageType), [&event, raise](const std::string& errorCode, const VessraObjectPtr& data) {
            if (event.HasHandlers())
                raise(errorCode, data);
        });
    }

private:
    template <typename>
    using SourceOf = Source;

    template <typename... Args>
    static ResponseHandler Reading(std::type_identity_t<std::function<void(Args...)>> receiver,
                                   SourceOf<Args>... sources)
    {
        return [receiver = std::move(receiver), sources...](const std::string& errorCode, const VessraObjectPtr& data) {
            receiver(FieldReader<std::remove_cvref_t<Args>>::Read(sources.In(errorCode, data))...);
        };
    }

    bool SendRequest(std::string messageType, std::initializer_list<Parameter> parameters, ResponseHandler onReply);
    void AddPush(std::string messageType, ResponseHandler onPush);
    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const VessraObjectPtr& data,
                           int requestId);

    std::map<std::string, ResponseHandler> _pushes;
};

}
