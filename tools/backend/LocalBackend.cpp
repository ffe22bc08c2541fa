/*
 * Owns a complete backend and lets a host program steer it: start and stop it, edit accounts,
 * script its answers, push messages and look at what clients sent. Work on the server's state is
 * wrapped in a job for the network's Run, and Ask does the same for jobs that return a value. The
 * URLs and settings given to clients are derived from the ports actually bound.
 */
#include "backend/LocalBackend.h"

#include "backend/Server.h"
#include "engine/core/Console.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <optional>

namespace Backend
{

// The job and its result are captured by reference, so this relies on Run having finished the job
// when it returns. The optional spares the result type a default constructor.
template <typename Job>
auto LocalBackend::Ask(Job job)
{
    std::optional<decltype(job())> result;
    _network.Run([&] { result.emplace(job()); });
    return std::move(*result);
}

// Each initialiser uses earlier members: the certificate needs the options, the network needs the
// server file, and HttpsUrl reads the network's ports. Keep that order when adding members.
LocalBackend::LocalBackend(Options options)
    : _options(std::move(options)), _certificate(Certificate::In(_options.dataFolder, _options.certifiedAddress)),
      _network(_options.ports, _certificate.serverFile),
      _server(std::make_unique<Server>(_options, _network, HttpsUrl()))
{
    Start();
}

LocalBackend::~LocalBackend()
{
    // After an explicit Stop this does nothing, because the flag is already cleared.
    Stop();
}

std::unique_ptr<LocalBackend> LocalBackend::Resume(const Options& options)
{
    const auto portsFile = options.dataFolder / "ports.json";
    const auto last = Engine::ParseJson(Engine::ReadFile(portsFile).value_or(""));
    // The remembered ports are tried only if the caller left both at 0; a single fixed port is
    // enough to skip them.
    if (last && options.ports.udp == 0 && options.ports.tls == 0)
    {
        try
        {
            Options again = options;
            // `at` throws when a port is missing and the conversion throws when it is no number,
            // so a damaged file ends in the catch below, just as a port that cannot be opened
            // does.
            again.ports = {last->at("udp"), last->at("tls")};
            return std::make_unique<LocalBackend>(again);
        }
        catch (const std::exception& error)
        {
            Engine::Console::Info(fmt::format("local-backend: choosing new ports ({})", error.what()));
        }
    }
    auto backend = std::make_unique<LocalBackend>(options);
    // Read back from the running backend, because the requested ports may be 0 while the file has
    // to name the real ones.
    const Ports ports = backend->BoundPorts();
    if (!Engine::WriteFileWhole(portsFile, Engine::ToJsonText({{"udp", ports.udp}, {"tls", ports.tls}})))
        Engine::Console::Warning("local-backend: the ports could not be kept for the next run");
    return backend;
}

std::string LocalBackend::HttpsUrl() const
{
    return fmt::format("https://127.0.0.1:{}/", BoundPorts().tls);
}

std::string LocalBackend::WebSocketUrl() const
{
    return fmt::format("wss://127.0.0.1:{}/", BoundPorts().tls);
}

Json LocalBackend::ClientSettings() const
{
    const std::string host = fmt::format("127.0.0.1:{}", BoundPorts().tls);
    Json hosts = {{"udp", fmt::format("127.0.0.1:{}", BoundPorts().udp)}};
    // All these services share the one TLS port; only "udp" has its own.
    for (const char* name :
         {"backend", "proxy", "second", "secondProxy", "log", "static", "staticNoProxy", "staticThird"})
        hosts[name] = host;

    Json settings;
    settings["reachability"]["url"] = HttpsUrl() + "test_connect.html";
    settings["housing"]["defaultUrl"] = HttpsUrl() + "housing/";
    settings["http"]["extraCaFile"] = AuthorityFile().string();
    settings["vessra"]["clientKey"] = {{"live", ClientKey()}, {"dev", ClientKey()}};
    // "live" and "dev" get the same hosts and the same key, so a client reaches this backend in
    // either mode.
    settings["vessra"]["hosts"] = {{"config", host}, {"live", hosts}, {"dev", hosts}};
    return settings;
}

Json LocalBackend::ConfigFor(Wire wire) const
{
    Json keys = {{"log_reporter", HttpsUrl() + "api/v1/log/batch"}};
    // Just one transport's keys are added, so the configuration itself steers the client to the
    // wire asked for.
    switch (wire)
    {
    case Wire::Kcp: keys.update({{"vessraUdpHost", "127.0.0.1"}, {"vessraUdpPort", BoundPorts().udp}}); break;
    case Wire::WebSocket: keys["vessraWssUrl"] = WebSocketUrl(); break;
    case Wire::Https: keys["vessraHttpUrl"] = HttpsUrl(); break;
    }
    return keys;
}

void LocalBackend::Stop()
{
    _network.Run([&] {
        // The flag is tested and changed inside the job, so repeated calls have no effect. The
        // Server object survives, and with it the script and the recorded requests, until a later
        // Start.
        if (!std::exchange(_running, false))
            return;
        _network.Close();
        _server->ForgetSessions();
    });
}

void LocalBackend::Start()
{
    _network.Run([&] {
        if (!std::exchange(_running, true))
            _network.Open(*_server);
    });
}

void LocalBackend::DisconnectClients()
{
    // The network stays open, unlike in Stop, so clients can connect again.
    _network.Run([&] {
        for (const auto& session : _server->OpenSessions())
            session->Close();
    });
}

std::size_t LocalBackend::ClientCount()
{
    return Ask([&] { return _server->OpenSessions().size(); });
}

void LocalBackend::SetConfigStrings(Json strings, Json abTests)
{
    _network.Run([&] { _server->site.SetConfigStrings(std::move(strings), std::move(abTests)); });
}

void LocalBackend::SetTable(const std::string& name, std::int64_t version, const Json& content)
{
    _network.Run([&] { _server->site.SetTable(name, version, content); });
}

Json LocalBackend::Attribute(std::int64_t userId, const std::string& key)
{
    return Ask([&] { return _server->attributes.Get(userId, key); });
}

void LocalBackend::SetAttribute(std::int64_t userId, const std::string& key, const Json& value)
{
    // No author is passed, so the change listener gets a null session. Kinds are not checked on
    // this path: read-only keys such as "regTS" can be set too, and a value equal to the present
    // one changes nothing.
    _network.Run([&] { _server->attributes.Set(userId, {{key, value}}); });
}

std::int64_t LocalBackend::CreateAccount(const std::string& provider, const std::string& identity)
{
    // One job covers all three steps, so the account is stamped with its registration time and
    // bound before its id is returned.
    return Ask([&] {
        const UserId user = _server->accounts.Create();
        _server->attributes.Register(user);
        _server->accounts.Bind(user, provider, identity);
        return user;
    });
}

std::string LocalBackend::IssueRestoreToken(std::int64_t userId)
{
    return Ask([&] { return _server->accounts.IssueRestoreToken(userId); });
}

std::vector<Json> LocalBackend::UploadedLog(std::int64_t userId)
{
    return Ask([&] { return _server->site.UploadedLog(userId); });
}

void LocalBackend::Answer(std::string type, Reply reply, int times)
{
    // The reply is kept inside the responder and copied for each use, so it can serve more than
    // once.
    AnswerWith(std::move(type), [reply = std::move(reply)](const Request&) { return reply; }, times);
}

void LocalBackend::AnswerWith(std::string type, Responder responder, int times)
{
    _network.Run([&] { _server->script.replies.Add(std::move(type), std::move(responder), times); });
}

void LocalBackend::Ignore(std::string type, int times)
{
    // An ordinary script entry whose responder yields nothing, so `times` is handled as for any
    // other answer.
    AnswerWith(std::move(type), [](const Request&) { return std::nullopt; }, times);
}

void LocalBackend::AnswerWeb(std::string pathEnd, WebReply reply, int times)
{
    _network.Run([&] { _server->script.webReplies.Add(std::move(pathEnd), std::move(reply), times); });
}

void LocalBackend::SetFault(Wire wire, Fault fault)
{
    _network.Run([&] { _server->script.faults[wire] = fault; });
}

void LocalBackend::ClearScript()
{
    // Replies, web replies and faults go together. The recorded requests live outside the script
    // and stay.
    _network.Run([&] { _server->script = {}; });
}

void LocalBackend::Push(const std::string& type, Json data, int ackId)
{
    Json envelope = Reply::Ok(std::move(data)).ToEnvelope(type, 0);
    // An "ackID" is added for positive values alone; with 0 or less the member is absent.
    if (ackId > 0)
        envelope["ackID"] = ackId;
    PushEnvelope(envelope);
}

void LocalBackend::PushEnvelope(const Json& envelope)
{
    _network.Run([&] {
        for (const auto& session : _server->OpenSessions())
            session->Send(envelope);
    });
}

// The bytes are not checked or encoded as an envelope: a KcpSession frames them as an uncompressed
// payload, and an HttpSession queues them as text.
void LocalBackend::PushRaw(Engine::ByteView bytes)
{
    _network.Run([&] {
        for (const auto& session : _server->OpenSessions())
            session->SendRaw(bytes);
    });
}

std::vector<Request> LocalBackend::Requests(const std::string& type)
{
    return Ask([&] {
        std::vector<Request> found;
        // An empty type selects every request. The result is a copy, so it stays valid while the
        // server goes on recording.
        std::ranges::copy_if(_server->requests, std::back_inserter(found),
                             [&](const Request& request) { return type.empty() || request.type == type; });
        return found;
    });
}

std::vector<WebRequest> LocalBackend::WebRequests(const std::string& pathEnd)
{
    return Ask([&] {
        std::vector<WebRequest> found;
        // Matches the end of the path, so "batch" finds "/api/v1/log/batch", and an empty string
        // matches every path.
        std::ranges::copy_if(_server->webRequests, std::back_inserter(found),
                             [&](const WebRequest& request) { return request.path.ends_with(pathEnd); });
        return found;
    });
}

}
