#pragma once

#include "engine/core/Bytes.h"
#include "engine/net/KcpEngine.h"
#include "engine/net/NetworkClock.h"
#include "framework/util/logging/ILogger.h"
#include "vessra/core/transport/kcp/IDatagramSocket.h"
#include "vessra/core/transport/kcp/KcpChunkAssembler.h"
#include "vessra/core/transport/kcp/KcpProtocol.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra
{

enum class KcpState
{
    /// The handshake was sent, but not answered yet.
    Connected,
    Authenticated,
    Disconnected,
};

/// The client's end of one reliable connection over UDP. It shakes hands, pings, watches for silence, a dead link and
/// overload, and carries message bodies whole, in chunks or in batches. It is used once, and held by a `shared_ptr`.
///
/// Any thread may call it. A callback runs on the thread whose call caused it, after the lock is released.
class KcpConnection : public std::enable_shared_from_this<KcpConnection>
{
public:
    using Duration = Engine::NetworkClock::Duration;

    static constexpr std::size_t CHANNEL_HEADER_SIZE = 1;
    static constexpr std::size_t MAX_KCP_MESSAGE_SIZE = 1176;
    static constexpr std::size_t UnreliableMaxMessageSize = 1199;

    struct Callbacks
    {
        std::function<void()> OnAuthenticated;
        std::function<void(Engine::Bytes body, KcpChannel channel, bool compressed)> OnData;
        std::function<void()> OnDisconnected;
    };

    KcpConnection(Callbacks callbacks, std::shared_ptr<IDatagramSocket> socket,
                  std::function<Duration()> clock = Engine::NetworkClock::Now);

    /// The time-outs are the silence allowed after the handshake, and the time that its answer may take from the
    /// socket's opening; if the second is not positive, the first serves for both.
    void Connect(std::string host, std::uint16_t port, Duration timeout, Duration authenticationTimeout);

    /// False if the connection had ended, or its socket was still being opened; that is given up without a callback.
    bool Disconnect();

    bool Connected() const { return _state == KcpState::Authenticated; }
    /// How long the last ping took to be answered.
    Duration PingTime() const { return _pingTime; }

    void SendData(Engine::ByteView body, KcpChannel channel);
    /// Packs batch items into as few messages as they fit.
    void SendBatchReliable(const std::vector<Engine::Bytes>& items);

    void TickIncoming();
    void TickOutgoing();
    void Tick();

private:
    /// Runs `step` under the lock, ends the connection if it throws, and then makes the callbacks that it asked for.
    void Perform(const std::function<void()>& step);

    // All of these need the lock.
    void OnSocketOpened();
    void End();
    void EndWithWarning(std::string_view message, const auto&... arguments);
    bool MaySend(bool isEmpty, std::string_view emptyWarning) const;

    void SendBody(Engine::ByteView body);
    void SendChunks(Engine::ByteView body);
    void SendReliable(KcpHeader header, Engine::ByteView content = {});
    void SendDatagram(KcpChannel channel, Engine::ByteView content);

    void ReceiveDatagrams();
    void RawInput(Engine::ByteView datagram);
    void HandleTimeout();
    void HandleDeadLink();
    void HandlePing();
    void HandleOverload();
    void ReceiveMessages();
    void HandleMessage(KcpHeader header, Engine::ByteView content);
    void HandleReliableData(Engine::ByteView content);
    void HandleReliableChunk(Engine::ByteView content, bool compressed);
    void Deliver(Engine::Bytes body, KcpChannel channel, bool compressed);
    void NoteReceipt();

    bool IsOpen() const { return _state != KcpState::Disconnected; }
    Duration Now() const { return _clock() - _refTime; }
    std::uint32_t EngineTime() const { return static_cast<std::uint32_t>(Now().count()); }

    const Callbacks _callbacks;
    const std::shared_ptr<IDatagramSocket> _socket;
    const std::function<Duration()> _clock;
    const std::shared_ptr<Framework::ILogger> _logger;
    std::atomic<KcpState> _state = KcpState::Disconnected;
    std::atomic<Duration> _pingTime{};

    std::mutex _lock;
    std::vector<std::function<void()>> _dueCallbacks;
    bool _started = false;
    bool _abandoned = false;
    std::optional<Engine::KcpEngine> _kcp;
    KcpChunkAssembler _chunks;
    std::uint8_t _chunkedMessageId = 0;

    std::array<std::uint8_t, CHANNEL_HEADER_SIZE + UnreliableMaxMessageSize> _socketReceiveBuffer{};
    Engine::Bytes _socketSendBuffer, _kcpReceiveBuffer, _kcpSendBuffer;

    Duration _timeout{}, _authenticationTimeout{};
    /// The clock's reading when the socket opened. The other times count from it.
    Duration _refTime{};
    Duration _lastReceiveTime{}, _lastPingTime{};
    /// Pings sent since anything was received.
    int _pingsCount = 0;
};

}
