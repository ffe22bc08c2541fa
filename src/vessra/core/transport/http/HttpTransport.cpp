#include "vessra/core/transport/http/HttpTransport.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "engine/net/HttpMessages.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/message/CredentialMask.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraServices.h"

#include <fmt/format.h>

namespace Corvana::Vessra
{

using Framework::LogLevel;

namespace
{

constexpr Engine::Seconds SESSION_DURATION{301};
constexpr Engine::Seconds MIN_HEARTBEAT_INTERVAL{1};
constexpr int PING_ID = -1;
constexpr int BATCH_ID = -100;
constexpr int TOO_MANY_REQUESTS = 429;

std::string LoadPersistentClientId()
{
    auto& prefs = VessraServices::SharedPrefs();
    std::string id = prefs.GetString(HttpTransport::PREFS_PERSISTENT_CLIENT_ID, "");
    if (id.empty())
    {
        id = Engine::Random::Incidental().Guid();
        prefs.SetString(HttpTransport::PREFS_PERSISTENT_CLIENT_ID, id);
    }
    return id;
}

/// Resolves a file name against `address` as a browser would: it replaces whatever follows the path's last slash.
std::string Beside(std::string_view address, std::string_view file)
{
    address = address.substr(0, address.find_first_of("?#"));
    const std::size_t slash = address.rfind('/');
    const bool hasPath = slash != address.find("//") + 1;
    return fmt::format("{}/{}", hasPath ? address.substr(0, slash) : address, file);
}

bool IsUnreachable(const Engine::HttpError& error)
{
    using enum Engine::HttpError::Reason;
    return error.Why() == Connection || error.Why() == Certificate;
}

/// The envelopes of a reply, which is either one of them or a group.
VessraList EnvelopesOf(const VessraObjectPtr& reply)
{
    if (reply->SafeGetString("t") != "server.responses")
        return {reply};

    const VessraValue& data = (*reply)["data"];
    const auto wrapper = data.Record();
    const auto list = wrapper ? (*wrapper)["list"].List() : data.List();
    return list ? *list : VessraList();
}

std::string AuthTokenOf(const VessraObject& loginReply)
{
    const auto data = loginReply["data"].Record();
    const auto* token = loginReply["token"].GetIf<std::string>();
    if (!token && data)
        token = (*data)["token"].GetIf<std::string>();
    return token ? *token : "";
}

}

HttpTransport::HttpTransport(std::shared_ptr<VessraConfig> config, VessraAnalyticsTracker& analytics)
    : Transport("HttpTransport", std::move(config), analytics), _persistentClientId(LoadPersistentClientId())
{
}

void HttpTransport::Connect()
{
    if (_started || _disposed)
        return;

    const std::string address = _config->GetHttpAddress().value_or("");
    _baseUrl = address + (address.ends_with('/') ? "" : "/") + API_PATH;
    if (!_client)
        _client = VessraServices::HttpClientFactory().CreateHttpClient();
    SetInfo({TransportProtocol::Http, _client->ImplementationName()});
    _started = true;
    _connection.Run(SendHandshake(address));
}

void HttpTransport::Disconnect()
{
    if (_connected)
        InternalDisconnect();
}

void HttpTransport::Dispose()
{
    const auto self = shared_from_this();
    Transport::Dispose();
    _started = false;
    _connection.Clear();
    _client.reset();
}

Engine::Task<> HttpTransport::SendHandshake(std::string address)
{
    // The owner hears the outcome after `Connect` has returned, even when the address is refused outright.
    co_await Engine::NextFrame();

    const std::string uri = Beside(address, fmt::format("test_connect.html?t={}", Engine::Time::UnixSeconds()));
    if (co_await TestConnection(uri))
        ConfirmConnectionEstablished();
    else
        GiveUpAddress();
}

Engine::Task<bool> HttpTransport::TestConnection(std::string uri)
{
    try
    {
        _client->SetPersistentClientId(_persistentClientId);
        _logger->LogTrace("<<< request ({0})", uri);
        const auto response = co_await _client->Get(uri);
        _logger->LogTrace(">>> response {0} ({1}) {2}", uri, response->ResponseCode(), response->Error().value_or(""));
        co_return response->IsSuccess();
    }
    catch (const std::exception&)
    {
        _logger->LogTrace("SendHandshake error: {0}", LogUtil::GetReducedException(std::current_exception()));
        co_return false;
    }
}

void HttpTransport::ConfirmConnectionEstablished()
{
    _connected = _connectionEstablished = true;
    RefreshSession();
    _logger->LogTrace("OnClientConnected");

    if (const Engine::Seconds interval = _config->HttpHeartbeatInterval(); interval >= MIN_HEARTBEAT_INTERVAL)
        _connection.Run(Heartbeat(interval));
    const auto self = shared_from_this();
    RaiseOpened();
}

Engine::Task<> HttpTransport::Heartbeat(Engine::Seconds interval)
{
    for (;;)
    {
        co_await Engine::DelayReal(interval);
        SendMessage(VessraObject::Make({{"t", "server.ping"}, {"id", PING_ID}}));
    }
}

void HttpTransport::RefreshSession()
{
    _sessionAliveTill = Engine::Time::Real() + SESSION_DURATION;
}

void HttpTransport::SendMessage(VessraObjectPtr message)
{
    if (Engine::Time::Real() >= _sessionAliveTill)
        return Disconnect();

    const auto self = shared_from_this();
    Engine::RunGuarded([&] {
        _requests.push_back(
            {message->SafeGetString("t"), message->SafeGetValue<int>("id"), message->ToJSONString(),
             _logger->IsEnabled(LogLevel::Trace) ? CredentialMask::Apply(*message).ToJSONString() : ""});
        if (_requests.size() == 1)
            _connection.Run(SendQueuedRequests());
    });
}

void HttpTransport::SendBatch(std::vector<VessraObjectPtr> messages)
{
    if (messages.size() == 1)
        return SendMessage(messages.front());
    SendMessage(
        VessraObject::Make({{"t", "server.batch"}, {"id", BATCH_ID}, {"data", VessraObject{{"list", messages}}}}));
}

Engine::Task<> HttpTransport::SendQueuedRequests()
{
    const Engine::Lifetime connection = _connection.GetLifetime();
    while (!_requests.empty())
    {
        co_await DoSendRequest(std::move(_requests.front()));
        if (!connection.IsAlive())
            co_return;
        _requests.pop_front();
    }
}

Engine::Task<> HttpTransport::DoSendRequest(Request request)
{
    VessraObjectPtr reply;
    try
    {
        _logger->LogTrace("<<< request [id: {0}] {1} {2}", request.id, request.type, request.maskedJson);
        const auto response = co_await _client->PostJson(_baseUrl + request.type, std::move(request.json));
        _logger->LogTrace(">>> response [id: {0}] {1} ({2}) {3}", request.id, request.type, response->ResponseCode(),
                          response->Error().value_or(""));

        if (!response->IsSuccess())
        {
            if (response->ResponseCode() != TOO_MANY_REQUESTS)
                Disconnect();
            co_return;
        }
        if (std::string body = co_await response->GetStringContentAsync(); !body.empty())
            reply = co_await Engine::ThreadPool::Run(
                [text = std::move(body)] { return VessraObject::FromJSONString(text); });
    }
    catch (const std::exception& error)
    {
        _logger->LogError("Request failed {0}", LogUtil::GetReducedException(std::current_exception()));
        if (const auto* failure = dynamic_cast<const Engine::HttpError*>(&error); failure && IsUnreachable(*failure))
            GiveUpAddress();
    }

    if (reply)
        ProcessMessage(reply);
}

void HttpTransport::ProcessMessage(const VessraObjectPtr& reply)
{
    LogMasked(*reply);
    RefreshSession();

    // A reply that is one envelope was logged whole just now; only the envelopes of a group get lines of their own.
    const auto self = shared_from_this();
    for (const VessraValue& item : EnvelopesOf(reply))
    {
        const auto envelope = item.Record();
        if (!envelope || !_connected)
            continue;
        if (envelope != reply)
            LogMasked(*envelope);
        Engine::RunGuarded([&] { InternalProcessMessage(envelope); });
    }
}

void HttpTransport::InternalProcessMessage(const VessraObjectPtr& envelope)
{
    if (envelope->SafeGetString("t") == "user.login")
    {
        if (const std::string token = AuthTokenOf(*envelope); !token.empty())
            _client->SetAuthToken(token);
    }
    RaiseReceived(envelope);
}

void HttpTransport::LogMasked(const VessraObject& message) const
{
    if (_logger->IsEnabled(LogLevel::Trace))
        _logger->LogTrace(CredentialMask::Apply(message).ToJSONString());
}

/// The index moves first, so that an owner who reconnects from its closed handler already gets the next address.
void HttpTransport::GiveUpAddress()
{
    _config->NextHttpUrl();
    InternalDisconnect();
}

void HttpTransport::InternalDisconnect()
{
    const auto self = shared_from_this();
    _started = _connected = false;
    _sessionAliveTill = {};
    _connection.Clear();
    _requests.clear();
    _client->Reset();
    RaiseClosed();
    _connectionEstablished = false;
}

}
