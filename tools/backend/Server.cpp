/*
 * Decides what each client is told, whichever wire it uses. Posted bodies, WebSocket messages and
 * datagrams are all turned into requests that pass through Serve and Answer, where a scripted
 * reply comes before the backend's own. All lasting sessions are in one list, and those on KCP are
 * also found by the client's port. Closed sessions are dropped on the next tick.
 */
#include "backend/Server.h"

#include "backend/HttpSession.h"
#include "backend/WebSocketSession.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"

#include <algorithm>
#include <chrono>

namespace Backend
{
namespace
{

constexpr std::string_view MESSAGE_PATH = "/api/v1/request/";
constexpr std::string_view CONNECTION_TEST_PATH = "/test_connect.html";

// Keeps the low 32 bits, which wrap after about 49.7 days, so only the difference between two
// readings means anything.
std::uint32_t Milliseconds()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(floor<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::vector<Request> ReadPostedMessages(const WebRequest& post)
{
    // A body that is not JSON becomes null, which From rejects for having no type.
    Request request = Request::From(Engine::ParseJson(post.body).value_or(nullptr), Wire::Https);
    // A post to "/api/v1/request/user.login" must carry the type "user.login". The caller has
    // checked the prefix, so substr stays in range.
    if (post.path.substr(MESSAGE_PATH.size()) != request.type)
        throw Engine::FormatException("The path names another message type than the body");
    if (request.type != "server.batch")
        return {std::move(request)};

    // The whole batch is read before any of it is answered, so one bad envelope fails all of them.
    std::vector<Request> requests;
    for (const Json& envelope : Member(request.data, "list"))
        requests.emplace_back(Request::From(envelope, Wire::Https)).batched = true;
    return requests;
}

}

Server::Server(const Options& options, Network& network, std::string url)
    : accounts(options.dataFolder / "accounts.sqlite"),
      attributes(accounts, options.unixSeconds, std::bind_front(&Server::AnnounceChange, this)),
      site(options, std::move(url)), _options(options), _network(network), _logins(accounts, attributes)
{
}

// Also leaves out sessions that closed since the last tick and are still in the list.
std::vector<std::shared_ptr<Session>> Server::OpenSessions() const
{
    auto sessions = _sessions;
    std::erase_if(sessions, std::mem_fn(&Session::IsClosed));
    return sessions;
}

void Server::ForgetSessions()
{
    _sessions.clear();
    _kcpSessions.clear();
}

WebReply Server::OnWebRequest(const WebRequest& request)
{
    // Recorded ahead of the script, so that requests with a scripted answer show up too.
    if (_options.keepsRequests)
        webRequests.push_back(request);
    if (auto scripted = script.webReplies.Use([&](const std::string& end) { return request.path.ends_with(end); }))
        return *scripted;

    if (request.path == CONNECTION_TEST_PATH)
    {
        const Fault fault = FaultOf(Wire::Https);
        return {fault == Fault::None ? 200 : fault == Fault::Refuse ? 503 : WebReply::HANG, "", "text/html"};
    }
    return request.path.starts_with(MESSAGE_PATH) ? AnswerMessages(request) : site.Answer(request);
}

WebReply Server::AnswerMessages(const WebRequest& request)
{
    // Without a token, the request gets a session of its own, which is kept only if the request
    // logs it in. A token must belong to an open HTTPS session; that of a session on another wire
    // gives 401.
    auto session = std::make_shared<HttpSession>();
    if (!request.bearerToken.empty())
    {
        const auto sessions = OpenSessions();
        const auto found = std::ranges::find(sessions, request.bearerToken, &Session::token);
        session = found == sessions.end() ? nullptr : std::dynamic_pointer_cast<HttpSession>(*found);
        if (!session)
            return {401};
    }

    Serve(*session, [&] { return ReadPostedMessages(request); });
    if (session->IsClosed())
        return {400};
    if (request.bearerToken.empty() && session->userId != 0)
        _sessions.push_back(session);
    return {.body = session->TakeAnswer()};
}

bool Server::AcceptsWebSockets() const
{
    return FaultOf(Wire::WebSocket) != Fault::Refuse;
}

std::function<void(Engine::ByteView)> Server::OnWebSocket(std::shared_ptr<IWebSocket> socket)
{
    // The receiver holds the session weakly, because the session was given the socket and the
    // socket keeps the receiver: a strong pointer would close the circle. Messages for a forgotten
    // session are ignored.
    const std::weak_ptr<Session> known = _sessions.emplace_back(std::make_shared<WebSocketSession>(std::move(socket)));
    if (FaultOf(Wire::WebSocket) == Fault::Mute)
        return nullptr;
    return [this, known](Engine::ByteView message) {
        if (const auto session = known.lock())
            Serve(*session, [&] { return ReadWebSocketMessage(message); });
    };
}

void Server::OnDatagram(std::uint16_t clientPort, Engine::ByteView datagram)
{
    // A fault is looked up only for a port without a session, so clients already connected carry
    // on. Such a port has to begin with a handshake, which then passes through the new session
    // like any other datagram.
    if (!_kcpSessions.contains(clientPort))
    {
        const Fault fault = FaultOf(Wire::Kcp);
        if (!KcpSession::IsHandshake(datagram) || fault == Fault::Mute)
            return;
        const auto send = std::bind_front(&Network::SendDatagram, &_network, clientPort);
        const auto session = std::make_shared<KcpSession>(send, Milliseconds(), fault != Fault::AcknowledgeOnly);
        // The session is made only to be closed and is never stored.
        if (fault == Fault::Refuse)
            return session->Close();
        _sessions.push_back(_kcpSessions[clientPort] = session);
    }
    const auto session = _kcpSessions[clientPort];
    Serve(*session, [&] { return session->Receive(datagram, Milliseconds()); });
}

void Server::OnTick()
{
    for (const auto& [port, session] : _kcpSessions)
        session->Tick(Milliseconds());
    // Both containers own the session, so it has to leave both. The port then needs a new
    // handshake.
    std::erase_if(_kcpSessions, [](const auto& entry) { return entry.second->IsClosed(); });
    std::erase_if(_sessions, std::mem_fn(&Session::IsClosed));
}

// Reading happens inside the try, so malformed input costs only this client its session. Replies
// sent before the error stand, and a request without a reply sends nothing.
void Server::Serve(Session& session, const std::function<std::vector<Request>()>& read)
{
    try
    {
        for (const Request& request : read())
            if (const auto reply = Answer(session, request))
                session.Send(reply->ToEnvelope(request.type, request.id));
    }
    catch (const std::exception& error)
    {
        Engine::Console::Warning(std::string("local-backend: dropping a client: ") + error.what());
        session.Close();
    }
}

std::optional<Reply> Server::Answer(Session& session, const Request& request)
{
    if (_options.keepsRequests)
        requests.push_back(request);
    // The last key shown before login counts; after login, a key in a message changes nothing.
    if (request.data.contains("ckey") && session.userId == 0)
        session.showedClientKey = TextOf(request.data, "ckey") == _options.clientKey;

    // Comes before the check of the client key, so a scripted type is answered even without one.
    if (const auto respond = script.replies.Use([&](const std::string& type) { return type == request.type; }))
        return (*respond)(request);
    if (request.type == "server.ping")
        return Reply::Ok();
    if (!session.showedClientKey)
        return Reply::Error("wrongClientKey");
    if (request.type == "ack.ack")
        return Reply::Ok();
    if (auto reply = _logins.Answer(session, request))
        return reply;
    return attributes.Answer(session, request).value_or(Reply::Error("unknownMessageType"));
}

// Leaves out the session that made the change. With a null author, every open session of the user
// is told.
void Server::AnnounceChange(UserId user, const Json& list, const Session* author) const
{
    for (const auto& session : OpenSessions())
        if (session->userId == user && session.get() != author)
            session->Send(Reply::Ok({{"list", list}}).ToEnvelope("attr.changed", 0));
}

Fault Server::FaultOf(Wire wire) const
{
    const auto found = script.faults.find(wire);
    return found == script.faults.end() ? Fault::None : found->second;
}

}
