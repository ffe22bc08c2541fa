#pragma once

#include "backend/Certificate.h"
#include "backend/Messages.h"
#include "backend/Network.h"
#include "backend/Options.h"
#include "backend/Script.h"
#include "engine/core/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Backend
{

class Server;

/// A development stand-in for the game's backend, serving 127.0.0.1 over KCP, WebSocket and HTTPS from a thread of its
/// own. It runs from construction on. Any thread may call it, a `Responder` too, and each call has taken effect when it
/// returns.
class LocalBackend
{
public:
    explicit LocalBackend(Options options);
    ~LocalBackend();

    /// Unless ports are asked for, takes those of the last run on the same data folder if they are still free, so that
    /// the addresses that a client remembers stay good.
    static std::unique_ptr<LocalBackend> Resume(const Options& options);

    Ports BoundPorts() const { return _network.BoundPorts(); }
    /// "https://127.0.0.1:PORT/"
    std::string HttpsUrl() const;
    std::string WebSocketUrl() const;
    const std::string& ClientKey() const { return _options.clientKey; }
    const std::filesystem::path& AuthorityFile() const { return _certificate.authorityFile; }
    /// The build settings that point a client at this backend.
    Json ClientSettings() const;
    /// The keys of the game's configuration that leave a client this one wire.
    Json ConfigFor(Wire wire) const;

    /// Vanishes as if killed: no client is told, and all sessions are lost. Accounts, content and script stay.
    void Stop();
    /// Comes back on the same ports.
    void Start();
    /// Says goodbye to every client. One on HTTPS finds out with its next request.
    void DisconnectClients();
    /// How many clients are connected. One on HTTPS counts from its login.
    std::size_t ClientCount();

    // Content

    /// Laid over the strings that lead to the gallery and housing files. An A/B test is {"stringID", "variantID"}.
    void SetConfigStrings(Json strings, Json abTests = Json::array());
    void SetTable(const std::string& name, std::int64_t version, const Json& content);
    /// User ids count from 1.
    Json Attribute(std::int64_t userId, const std::string& key);
    /// Stores the value and pushes "attr.changed" to the user's clients.
    void SetAttribute(std::int64_t userId, const std::string& key, const Json& value);
    /// Makes an account that the given outside identity leads to, and gives its id.
    std::int64_t CreateAccount(const std::string& provider, const std::string& identity);
    std::string IssueRestoreToken(std::int64_t userId);
    std::vector<Json> UploadedLog(std::int64_t userId);

    // Scripting

    void Answer(std::string type, Reply reply, int times = ALWAYS);
    void AnswerWith(std::string type, Responder responder, int times = ALWAYS);
    void Ignore(std::string type, int times = ALWAYS);
    /// For the HTTPS requests whose path ends with `pathEnd`.
    void AnswerWeb(std::string pathEnd, WebReply reply, int times = ALWAYS);
    void SetFault(Wire wire, Fault fault);
    void ClearScript();

    /// Sends a message with id 0 to every client. A positive `ackId` asks for an acknowledgement.
    void Push(const std::string& type, Json data, int ackId = 0);
    void PushEnvelope(const Json& envelope);
    /// Sends `bytes` to every client in place of an encoded envelope.
    void PushRaw(Engine::ByteView bytes);

    /// The messages received so far, of one type or of all.
    std::vector<Request> Requests(const std::string& type = {});
    std::vector<WebRequest> WebRequests(const std::string& pathEnd = {});

private:
    template <typename Job>
    auto Ask(Job job);

    const Options _options;
    const Certificate _certificate;
    Network _network;
    std::unique_ptr<Server> _server;
    bool _running = false;
};

}
