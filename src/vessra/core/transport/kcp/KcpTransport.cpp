/*
 * Connects the transport interface to a KcpConnection, making a new one for each attempt. A stop
 * token marks the attempt: callbacks and ticks carry it, and once it is stopped they no longer act
 * on the transport. A timer drives the connection's ticks until then. Outgoing messages are
 * encoded on _encoding and given to whichever connection is current afterwards, while received
 * bodies are decoded on _reports. Whoever gets the connection from StopNetworkLoop is the one to
 * report the closing, so an attempt is not reported closed twice.
 */
#include "vessra/core/transport/kcp/KcpTransport.h"

#include "engine/core/Errors.h"
#include "engine/net/Timeouts.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/message/MessagePackDeserializer.h"
#include "vessra/core/services/VessraAnalyticsTracker.h"
#include "vessra/core/transport/kcp/KcpConnection.h"
#include "vessra/core/transport/kcp/UdpSocketWrapper.h"

#include <fmt/format.h>

#include <utility>

namespace Corvana::Vessra
{

using Engine::Bytes;
using Engine::ByteView;

namespace
{

constexpr KcpConnection::Duration TICK_INTERVAL{100};
constexpr KcpConnection::Duration TIMEOUT{3000};
constexpr KcpConnection::Duration AUTHENTICATION_TIMEOUT{5000};

}

KcpTransport::KcpTransport(std::shared_ptr<VessraConfig> config, VessraAnalyticsTracker& analytics)
    : Transport("KcpTransport", std::move(config), analytics)
{
    SetInfo({TransportProtocol::Kcp, "kcp"});
}

std::shared_ptr<KcpConnection> KcpTransport::Connection() const
{
    // The copy lets callers use the connection without the lock, and keeps it alive if
    // StopNetworkLoop takes it away meanwhile.
    const std::scoped_lock lock(_lock);
    return _kcpConnection;
}

bool KcpTransport::Connected() const
{
    const auto connection = Connection();
    return connection && connection->Connected();
}

void KcpTransport::Connect()
{
    std::unique_lock lock(_lock);
    if (_kcpConnection || _disposed)
        return;
    _connectionEstablished = false;
    // A new stop source for each attempt, so that late callbacks of an earlier one still see their
    // own token stopped.
    _networkLoopCancellation = {};
    const std::stop_token attempt = _networkLoopCancellation.get_token();
    const auto connection = _kcpConnection = MakeConnection(attempt);
    // Released before connecting, because the failure path below locks again in StopNetworkLoop.
    lock.unlock();

    std::string url;
    try
    {
        const auto address = _config->GetUdpAddress().value();
        url = fmt::format("{}:{}", address.Host, address.Port);
        _analytics.SetConnectionUrl(url);
        connection->Connect(address.Host, address.Port, Engine::Timeouts::Of(TIMEOUT),
                            Engine::Timeouts::Of(AUTHENTICATION_TIMEOUT));
    }
    catch (const std::exception& error)
    {
        _logger->LogTrace("Failed to connect to {url} - {error}", url, error.what());
        // Whatever fails here is handled like a lost connection, so the listener hears of a
        // closing and the next Connect can start afresh.
        return OnUdpClientDisconnected(attempt);
    }
    _logger->LogTrace("StartNetworkLoop");
    // Ticks may begin before the socket has opened; until then the connection's steps do nothing.
    NetworkLoop(attempt);
}

std::shared_ptr<KcpConnection> KcpTransport::MakeConnection(std::stop_token attempt)
{
    // The transport owns the connection and the connection its callbacks, so a strong pointer here
    // would close a cycle and keep both alive.
    const std::weak_ptr weak = Self();
    KcpConnection::Callbacks callbacks{
        .OnAuthenticated =
            [weak, attempt] {
                if (const auto self = weak.lock())
                    self->OnUdpClientConnected(attempt);
            },
        .OnData =
            [weak, attempt](Bytes body, KcpChannel, bool compressed) {
                if (const auto self = weak.lock(); self && !attempt.stop_requested())
                    self->OnUdpClientDataReceived(std::move(body), compressed);
            },
        .OnDisconnected =
            [weak, attempt] {
                if (const auto self = weak.lock())
                    self->OnUdpClientDisconnected(attempt);
            },
    };
    return std::make_shared<KcpConnection>(std::move(callbacks), std::make_shared<UdpSocketWrapper>());
}

void KcpTransport::NetworkLoop(std::stop_token attempt)
{
    // Each tick posts the next only after it has finished, so the ticks of an attempt do not
    // overlap. The loop ends by not posting again, and this is used only once weak has been
    // locked.
    _ticks.PostAfter(TICK_INTERVAL, [this, weak = weak_from_this(), attempt = std::move(attempt)] {
        const auto self = weak.lock();
        const auto connection = self ? Connection() : nullptr;
        if (!connection || attempt.stop_requested())
            return;
        try
        {
            connection->Tick();
            NetworkLoop(attempt);
        }
        catch (const std::exception& error)
        {
            _logger->LogTrace("NetworkLoop - Exception: {0}", error.what());
            _analytics.TrackError("NetworkLoop error", std::current_exception());
            OnUdpClientDisconnected(attempt);
        }
    });
}

std::shared_ptr<KcpConnection> KcpTransport::StopNetworkLoop(const std::stop_token& attempt)
{
    std::unique_lock lock(_lock);
    // The default token that Disconnect passes never reports a stop, so it takes whatever
    // connection is current. A token from an earlier attempt gets nothing and cannot stop a newer
    // one.
    if (attempt.stop_requested() || !_kcpConnection)
        return nullptr;
    _networkLoopCancellation.request_stop();
    auto connection = std::exchange(_kcpConnection, nullptr);
    lock.unlock();
    _logger->LogTrace("StopNetworkLoop");
    return connection;
}

void KcpTransport::Disconnect()
{
    const auto keepAlive = Self();
    // The token is stopped by now, so the connection's own OnDisconnected finds nothing to take
    // and the closing is reported here alone. Nothing is reported if the connection had already
    // ended or its socket was still opening.
    if (const auto connection = StopNetworkLoop({}); connection && connection->Disconnect())
        ReportClosed(_connectionEstablished);
    _connectionEstablished = false;
    _connectionVerified = false;
}

void KcpTransport::OnUdpClientConnected(const std::stop_token& attempt)
{
    {
        // Test and assignment share the lock with StopNetworkLoop, so a stopped attempt cannot
        // mark a later one as established.
        const std::scoped_lock lock(_lock);
        if (attempt.stop_requested())
            return;
        _connectionEstablished = true;
    }
    _logger->LogTrace("OnUdpClientConnected");
    _reports.Post([self = Self()] { self->RaiseOpened(); });
}

void KcpTransport::OnUdpClientDisconnected(const std::stop_token& attempt)
{
    // Read before StopNetworkLoop, because once the connection is gone a new Connect may reset the
    // flag.
    const bool wasEstablished = _connectionEstablished;
    if (StopNetworkLoop(attempt))
        _reports.Post([self = Self(), wasEstablished] { self->ReportClosed(wasEstablished); });
}

void KcpTransport::ReportClosed(bool wasEstablished)
{
    _logger->LogTrace("OnUdpClientDisconnected");
    // Only an attempt that never got through moves on to the next address; a connection that
    // worked and then broke keeps its own. This comes before RaiseClosed, so a listener that
    // reconnects at once already uses the new choice.
    if (!wasEstablished && _config->NextUdpUrl())
        _logger->LogTrace("Next udp url");
    RaiseClosed();
}

void KcpTransport::SendMessage(VessraObjectPtr message)
{
    _encoding.Post([self = Self(), message = std::move(message)] {
        const auto item = self->SerializeItem(message, KcpBody::PREFIX_SIZE);
        // Looked up after encoding, so the message goes to the connection current by then, or is
        // dropped if there is none.
        if (const auto connection = self->Connection(); connection && item)
            connection->SendData(KcpBody::RequestOf(*item), KcpChannel::Reliable);
    });
}

void KcpTransport::SendBatch(std::vector<VessraObjectPtr> messages)
{
    // A single message goes as an ordinary request with its own length field and needs no batch.
    if (messages.size() == 1)
        return SendMessage(std::move(messages.front()));

    _encoding.Post([self = Self(), messages = std::move(messages)] {
        std::vector<Bytes> items;
        // A message that cannot be encoded is left out, and the others are still sent.
        for (const VessraObjectPtr& message : messages)
            if (auto item = self->SerializeItem(message, KcpBody::ITEM_PREFIX_SIZE))
                items.push_back(std::move(*item));
        if (const auto connection = self->Connection())
            connection->SendBatchReliable(items);
    });
}

std::optional<Bytes> KcpTransport::SerializeItem(const VessraObjectPtr& message, std::size_t prefixSize)
{
    try
    {
        const ByteView encoded = _messageSerializer.Serialize(message);
        // The prefix size serves only this decision, 5 for a lone request and 1 for a batch item.
        // The item returned has the op-code alone in either case.
        if (!ShouldCompress(prefixSize + encoded.size()))
            return KcpBody::BatchItem(encoded, false);
        _logger->LogTrace("compress message");
        return KcpBody::BatchItem(VessraMessageCompressor::Compress(encoded), true);
    }
    catch (const std::exception& error)
    {
        _logger->LogError("A message could not be encoded: {0}", error.what());
        return std::nullopt;
    }
}

void KcpTransport::OnUdpClientDataReceived(Bytes body, bool compressed)
{
    _logger->LogTrace("OnUdpClientDataReceived");
    // Set for any body, even one whose op-code is then ignored.
    _connectionVerified = true;
    const auto opCode = body.empty() ? KcpOpCode::None : KcpOpCode{body[0]};
    if (opCode != KcpOpCode::VessraResponse && opCode != KcpOpCode::VessraResponseCompressed)
        return;

    // Either sign is enough. A body rebuilt from compressed chunks carries the plain
    // VessraResponse op-code, so for it only the flag tells.
    compressed |= opCode == KcpOpCode::VessraResponseCompressed;
    _reports.Post([self = Self(), body = std::move(body), compressed] {
        if (auto record = self->ReadMessage(body, compressed))
            self->RaiseReceived(std::move(record));
    });
}

VessraObjectPtr KcpTransport::ReadMessage(ByteView body, bool compressed)
{
    const auto payload = KcpBody::ResponsePayload(body);
    if (!payload)
    {
        // ResponseLength needs a whole prefix, so the short body is told apart before the length
        // is read for the message.
        if (body.size() < KcpBody::PREFIX_SIZE)
            _logger->LogError("ProcessMessage - A message of {0} bytes is shorter than its prefix", body.size());
        else
            _logger->LogError(
                "ProcessMessage - Message length (${0} bytes) is greater than the buffer size (${1} bytes)",
                KcpBody::ResponseLength(body), body.size());
        return nullptr;
    }
    try
    {
        return MessagePackDeserializer::Parse(compressed ? _messageCompressor.Decompress(*payload) : *payload).Record();
    }
    catch (const std::exception& error)
    {
        _logger->LogError("ProcessMessage - A message could not be decoded: {0}", error.what());
        // Null makes the caller skip RaiseReceived: one unreadable message is lost and the
        // connection goes on.
        return nullptr;
    }
}

}
