#pragma once

#include "engine/core/Bytes.h"
#include "engine/net/Strand.h"
#include "vessra/core/transport/Transport.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

namespace Corvana::Vessra
{

class KcpConnection;

/// Carries envelopes as MessagePack over a `KcpConnection`, which it ticks ten times a second.
///
/// Ticking, encoding and reporting each have a strand, so neither a large message nor a handler that waits for the
/// main thread holds up the connection, and everything keeps its order.
class KcpTransport : public Transport
{
public:
    KcpTransport(std::shared_ptr<VessraConfig> config, VessraAnalyticsTracker& analytics);

    bool Started() const override { return Connection() != nullptr; }
    bool Connected() const override;
    bool ConnectionEstablished() const override { return _connectionEstablished; }
    bool ConnectionVerified() const override { return _connectionVerified; }

    void Connect() override;
    /// Reports the close of a live connection before it returns.
    void Disconnect() override;
    void SendMessage(VessraObjectPtr message) override;
    void SendBatch(std::vector<VessraObjectPtr> messages) override;

private:
    std::shared_ptr<KcpTransport> Self() { return std::static_pointer_cast<KcpTransport>(shared_from_this()); }
    std::shared_ptr<KcpConnection> Connection() const;
    std::shared_ptr<KcpConnection> MakeConnection(std::stop_token attempt);
    /// Ends `attempt`, or whichever is current for an empty token, and hands over its connection. Null if it had ended.
    std::shared_ptr<KcpConnection> StopNetworkLoop(const std::stop_token& attempt);
    void NetworkLoop(std::stop_token attempt);

    void OnUdpClientConnected(const std::stop_token& attempt);
    void OnUdpClientDisconnected(const std::stop_token& attempt);
    void OnUdpClientDataReceived(Engine::Bytes body, bool compressed);
    void ReportClosed(bool wasEstablished);

    /// Nothing for a message that cannot be encoded.
    std::optional<Engine::Bytes> SerializeItem(const VessraObjectPtr& message, std::size_t prefixSize);
    VessraObjectPtr ReadMessage(Engine::ByteView body, bool compressed);

    mutable std::mutex _lock;
    std::shared_ptr<KcpConnection> _kcpConnection;
    std::stop_source _networkLoopCancellation;
    std::atomic<bool> _connectionEstablished = false;
    std::atomic<bool> _connectionVerified = false;

    Engine::Strand _ticks, _encoding, _reports;
};

}
