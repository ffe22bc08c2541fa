#pragma once

#include "engine/core/Bytes.h"
#include "engine/net/KcpSegment.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine
{

struct KcpSettings
{
    std::uint32_t conversation = 0;
    std::size_t mtu = 1199;
    /// Window sizes, in segments.
    std::uint16_t sendWindow = 4096;
    std::uint16_t receiveWindow = 4096;
    /// The least time between two flushes made by `Update`, in milliseconds.
    std::uint32_t interval = 10;
    /// A segment is sent again, ahead of its time-out, once this many later ones were acknowledged.
    int fastResend = 2;
    /// The link counts as dead once one segment was retransmitted this often.
    int deadLink = 40;
    /// Where both directions start counting. Standard peers start at 0.
    std::uint32_t firstSequence = 0;
};

enum class KcpResult
{
    Ok = 0,
    WrongConversation = -1,
    Truncated = -2,
    UnknownCommand = -3,
    AcknowledgesUnsent = -4,
    TooLarge = -5,
};

/// One end of a KCP conversation: turns datagrams that may be lost, repeated or reordered into messages that arrive
/// once and in order. It works in the protocol's no-delay mode, without a congestion window.
///
/// It has no socket, clock or lock. The owner feeds it datagrams and the time (milliseconds, free to wrap) and sends
/// what it puts out.
class KcpEngine
{
public:
    using Output = std::function<void(ByteView datagram)>;

    /// How many segments wait at each stage.
    struct Backlog
    {
        std::size_t receiveQueue, sendQueue, receiveBuffer, sendBuffer;

        std::size_t Total() const { return receiveQueue + sendQueue + receiveBuffer + sendBuffer; }
    };

    /// `output` must not call back into the engine.
    KcpEngine(const KcpSettings& settings, Output output);

    /// Queues a message; it leaves with a later flush.
    KcpResult Send(ByteView message);
    /// Takes a datagram from the peer. One with any bad header is refused whole.
    KcpResult Input(ByteView datagram, std::uint32_t now);

    /// The size of the next message, once all of it has arrived.
    std::optional<std::size_t> NextMessageSize() const;
    /// Replaces `message` with the next one. False when there is none.
    bool Receive(Bytes& message);

    /// Flushes, unless the last flush was less than an interval ago.
    void Update(std::uint32_t now);
    /// Puts out everything that is due: acknowledgements, window news, new segments and retransmissions.
    void Flush(std::uint32_t now);

    bool IsDeadLink() const { return _deadLink; }
    Backlog CurrentBacklog() const;
    void ClearSendQueue() { _unsent.clear(); }

private:
    struct Fragment
    {
        std::uint8_t fragmentsLeft;
        Bytes payload;
    };

    struct InFlight
    {
        Fragment fragment;
        std::uint32_t sequence;
        std::uint32_t sentAt = 0;
        std::uint32_t timeout = 0;
        int transmissions = 0;
        int overtaken = 0;
        bool acknowledged = false;
    };

    struct PendingAck
    {
        std::uint32_t sequence, timeStamp;
    };

    KcpResult Validate(ByteView datagram) const;
    void AcceptPush(const KcpSegment& segment);
    void AcceptAck(const KcpSegment& ack, std::uint32_t now);
    void AcknowledgeBefore(std::uint32_t sequence);
    void CountOvertaken(const PendingAck& newest);
    void MeasureRoundTrip(std::uint32_t sample);
    void PromoteArrived();

    void ProbeClosedWindow(std::uint32_t now);
    void AdmitUnsent();
    void TransmitIfDue(InFlight& segment, std::uint32_t now);
    void Emit(KcpSegment segment);
    void EndDatagram();

    std::uint32_t OldestUnacknowledged() const;
    std::uint16_t FreeWindow() const;

    KcpSettings _settings;
    Output _output;
    Bytes _datagram;
    std::optional<std::uint32_t> _flushedAt;
    bool _deadLink = false;

    std::deque<Fragment> _unsent;
    /// Consecutive sequence numbers, from the oldest unacknowledged one up to `_nextToSend`.
    std::deque<InFlight> _inFlight;
    std::uint32_t _nextToSend;
    std::uint16_t _peerWindow;
    std::optional<std::uint32_t> _probeAt;
    std::uint32_t _probeWait = 0;

    std::optional<std::uint32_t> _smoothedRoundTrip;
    std::uint32_t _roundTripVariation = 0;
    std::uint32_t _retransmitTimeout;

    /// Fragments that came ahead of their turn, by sequence number.
    std::unordered_map<std::uint32_t, Fragment> _arrived;
    std::deque<Fragment> _inOrder;
    std::uint32_t _nextExpected;
    std::vector<PendingAck> _pendingAcks;
    bool _mustTellWindow = false;
};

}
