#pragma once

#include "backend/AccountStore.h"
#include "backend/Attributes.h"
#include "backend/KcpSession.h"
#include "backend/Logins.h"
#include "backend/Network.h"
#include "backend/Options.h"
#include "backend/Script.h"
#include "backend/WebSite.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Backend
{

/// Keeps a session for each client, whatever its wire, and leads each request to whoever answers it. It is used on the
/// network's thread only.
class Server : public INetworkListener
{
public:
    Server(const Options& options, Network& network, std::string url);

    std::vector<std::shared_ptr<Session>> OpenSessions() const;
    /// Forgets every client without telling it, as a crash would.
    void ForgetSessions();

    WebReply OnWebRequest(const WebRequest& request) override;
    std::function<void(Engine::ByteView)> OnWebSocket(std::shared_ptr<IWebSocket> socket) override;
    bool AcceptsWebSockets() const override;
    void OnDatagram(std::uint16_t clientPort, Engine::ByteView datagram) override;
    void OnTick() override;

    AccountStore accounts;
    Attributes attributes;
    WebSite site;
    Script script;
    std::vector<Request> requests;
    std::vector<WebRequest> webRequests;

private:
    WebReply AnswerMessages(const WebRequest& request);
    /// Serves what `read` gives. A client that breaks the protocol is disconnected.
    void Serve(Session& session, const std::function<std::vector<Request>()>& read);
    std::optional<Reply> Answer(Session& session, const Request& request);
    void AnnounceChange(UserId user, const Json& list, const Session* author) const;
    Fault FaultOf(Wire wire) const;

    const Options& _options;
    Network& _network;
    Logins _logins;
    std::vector<std::shared_ptr<Session>> _sessions;
    std::map<std::uint16_t, std::shared_ptr<KcpSession>> _kcpSessions;
};

}
