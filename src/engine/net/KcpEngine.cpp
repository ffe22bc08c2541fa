/*
 * Runs both directions of a KCP conversation over a few queues. Outgoing messages are cut into
 * fragments in `_unsent`, get a sequence number on moving to `_inFlight`, and stay there until
 * acknowledged. Incoming fragments wait in `_arrived` until the gap before them closes, then move
 * to `_inOrder`, from which whole messages are read. Input only changes state and notes what is
 * owed to the peer. Datagrams leave during a flush alone, so the owner has to keep calling
 * `Update` for acknowledgements, retransmissions and probes to go out.
 */
#include "engine/net/KcpEngine.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

/// What every peer is taken to accept until it says otherwise. A message must fit in it, or it could never be read.
constexpr std::uint16_t LEAST_PEER_WINDOW = 128;

// In milliseconds, like the other times here. It serves until the first round trip is measured.
constexpr std::uint32_t FIRST_TIMEOUT = 200;
constexpr std::uint32_t MIN_TIMEOUT = 30;
constexpr std::uint32_t MAX_TIMEOUT = 10'000;
constexpr std::uint32_t FIRST_PROBE_WAIT = 1000;
constexpr std::uint32_t MAX_PROBE_WAIT = 30'000;

/// Sequence numbers and times wrap, so they are compared by their distance.
bool IsBefore(std::uint32_t a, std::uint32_t b)
{
    // The unsigned difference wraps and its sign gives the order: 0xFFFFFFFF is before 1, as the
    // difference reads as -2. This holds while the two lie less than 2^31 apart.
    return static_cast<std::int32_t>(a - b) < 0;
}

}

KcpEngine::KcpEngine(const KcpSettings& settings, Output output)
    : _settings(settings), _output(std::move(output)), _nextToSend(settings.firstSequence),
      _peerWindow(LEAST_PEER_WINDOW), _retransmitTimeout(FIRST_TIMEOUT), _nextExpected(settings.firstSequence)
{
    _datagram.reserve(settings.mtu);
}

KcpResult KcpEngine::Send(ByteView message)
{
    const std::size_t room = _settings.mtu - KcpSegment::HEADER_SIZE;
    // Rounds up, and gives an empty message one fragment so that it still arrives. With the
    // default mtu the room is 1175 bytes, so 2500 bytes make 3 fragments.
    std::size_t fragments = std::max<std::size_t>(1, (message.size() + room - 1) / room);
    if (fragments >= LEAST_PEER_WINDOW)
        return KcpResult::TooLarge;

    while (fragments-- > 0)
    {
        const ByteView piece = message.first(std::min(room, message.size()));
        // Fragments are numbered downwards, 2, 1, 0 for three, so the first tells the receiver how
        // many follow.
        _unsent.push_back({static_cast<std::uint8_t>(fragments), Bytes(piece.begin(), piece.end())});
        message = message.subspan(piece.size());
    }
    return KcpResult::Ok;
}

KcpResult KcpEngine::Input(ByteView datagram, std::uint32_t now)
{
    // All headers are checked before any state changes, so a bad second segment cannot leave the
    // first one applied.
    if (const KcpResult result = Validate(datagram); result != KcpResult::Ok)
        return result;

    std::optional<PendingAck> newestAck;
    while (const auto segment = KcpSegment::Read(datagram))
    {
        _peerWindow = segment->window;
        switch (segment->command)
        {
        case KcpCommand::Push: AcceptPush(*segment); break;
        case KcpCommand::Ack:
            AcceptAck(*segment, now);
            if (!newestAck || IsBefore(newestAck->sequence, segment->sequence))
                newestAck = {segment->sequence, segment->timeStamp};
            break;
        case KcpCommand::WindowProbe: _mustTellWindow = true; break;
        case KcpCommand::WindowTell: break;
        }
        AcknowledgeBefore(segment->firstUnacknowledged);
    }
    // Done once, after all segments are handled, so that a segment acknowledged later in the same
    // datagram is not counted as overtaken.
    if (newestAck)
        CountOvertaken(*newestAck);
    return KcpResult::Ok;
}

KcpResult KcpEngine::Validate(ByteView datagram) const
{
    // The body runs at least once, which makes an empty datagram `Truncated`.
    do
    {
        const auto segment = KcpSegment::Read(datagram);
        if (!segment)
            return KcpResult::Truncated;
        if (segment->conversation != _settings.conversation)
            return KcpResult::WrongConversation;
        if (segment->command < KcpCommand::Push || segment->command > KcpCommand::WindowTell)
            return KcpResult::UnknownCommand;
        // `firstUnacknowledged` may equal `_nextToSend`, when the peer has everything, but an Ack
        // has to name a number already given out.
        if (IsBefore(_nextToSend, segment->firstUnacknowledged) ||
            (segment->command == KcpCommand::Ack && !IsBefore(segment->sequence, _nextToSend)))
            return KcpResult::AcknowledgesUnsent;
    } while (!datagram.empty());
    return KcpResult::Ok;
}

void KcpEngine::AcceptPush(const KcpSegment& segment)
{
    const bool isRepeat = IsBefore(segment.sequence, _nextExpected);
    // A fragment beyond the window is dropped unacknowledged, so the peer keeps it for another
    // try. Repeats are excluded first, because their unsigned distance would wrap to a huge
    // number.
    if (!isRepeat && segment.sequence - _nextExpected >= _settings.receiveWindow)
        return;

    // A repeat is acknowledged too: it means that the first acknowledgement was lost.
    _pendingAcks.push_back({segment.sequence, segment.timeStamp});
    if (isRepeat || _arrived.contains(segment.sequence))
        return;
    _arrived.emplace(segment.sequence,
                     Fragment{segment.fragmentsLeft, Bytes(segment.payload.begin(), segment.payload.end())});
    PromoteArrived();
}

void KcpEngine::PromoteArrived()
{
    // Stopping at a full window keeps `FreeWindow` from going below zero. What remains in
    // `_arrived` moves on when `Receive` makes room.
    while (FreeWindow() > 0)
    {
        auto next = _arrived.extract(_nextExpected);
        if (!next)
            return;
        _inOrder.push_back(std::move(next.mapped()));
        ++_nextExpected;
    }
}

void KcpEngine::AcceptAck(const KcpSegment& ack, std::uint32_t now)
{
    // An echoed time stamp later than `now` gives no sample. The cap keeps the estimator's sums
    // from overflowing.
    if (!IsBefore(now, ack.timeStamp))
        MeasureRoundTrip(std::min(now - ack.timeStamp, MAX_TIMEOUT));
    // Numbers in flight are consecutive, so the distance from the oldest is the index. For a
    // segment already removed it wraps to a huge value and fails the test.
    if (const std::uint32_t index = ack.sequence - OldestUnacknowledged(); index < _inFlight.size())
        _inFlight[index].acknowledged = true;
}

void KcpEngine::AcknowledgeBefore(std::uint32_t sequence)
{
    // Entries leave only at the front. One acknowledged out of turn stays, marked, until those
    // before it are done, or the index in `AcceptAck` would no longer fit.
    while (!_inFlight.empty() && (_inFlight.front().acknowledged || IsBefore(_inFlight.front().sequence, sequence)))
        _inFlight.pop_front();
}

void KcpEngine::CountOvertaken(const PendingAck& newest)
{
    for (InFlight& segment : _inFlight)
    {
        if (!IsBefore(segment.sequence, newest.sequence))
            return;
        // An acknowledgement of something sent before this segment's last transmission says nothing about it.
        if (!segment.acknowledged && !IsBefore(newest.timeStamp, segment.sentAt))
            ++segment.overtaken;
    }
}

// The estimator of RFC 6298.
void KcpEngine::MeasureRoundTrip(std::uint32_t sample)
{
    if (_smoothedRoundTrip)
    {
        const std::uint32_t error = std::max(sample, *_smoothedRoundTrip) - std::min(sample, *_smoothedRoundTrip);
        _roundTripVariation = (3 * _roundTripVariation + error) / 4;
        _smoothedRoundTrip = (7 * *_smoothedRoundTrip + sample) / 8;
    }
    else
    {
        _roundTripVariation = sample / 2;
        _smoothedRoundTrip = sample;
    }
    // A first sample of 100 gives a variation of 50 and a time-out of 100 + 200 = 300. A second of
    // 140 gives 47 and 105, so 105 + 188 = 293.
    const std::uint32_t margin = std::max(_settings.interval, 4 * _roundTripVariation);
    _retransmitTimeout = std::clamp(*_smoothedRoundTrip + margin, MIN_TIMEOUT, MAX_TIMEOUT);
}

std::optional<std::size_t> KcpEngine::NextMessageSize() const
{
    // A front fragment with 2 left needs three in the queue.
    if (_inOrder.empty() || _inOrder.size() <= _inOrder.front().fragmentsLeft)
        return std::nullopt;
    std::size_t size = 0;
    for (std::size_t i = 0; i <= _inOrder.front().fragmentsLeft; ++i)
        size += _inOrder[i].payload.size();
    return size;
}

bool KcpEngine::Receive(Bytes& message)
{
    if (!NextMessageSize())
        return false;

    // Tested before fragments are taken out: a peer that was told of a full window may have
    // stopped sending, so the next flush announces the window again.
    _mustTellWindow |= FreeWindow() == 0;
    message.clear();
    for (int left = _inOrder.front().fragmentsLeft; left >= 0; --left)
    {
        message.insert(message.end(), _inOrder.front().payload.begin(), _inOrder.front().payload.end());
        _inOrder.pop_front();
    }
    PromoteArrived();
    return true;
}

void KcpEngine::Update(std::uint32_t now)
{
    // The unsigned difference stays right when the clock wraps.
    if (!_flushedAt || now - *_flushedAt >= _settings.interval)
        Flush(now);
}

void KcpEngine::Flush(std::uint32_t now)
{
    _flushedAt = now;
    for (const PendingAck& ack : _pendingAcks)
        Emit({.command = KcpCommand::Ack, .timeStamp = ack.timeStamp, .sequence = ack.sequence});
    _pendingAcks.clear();

    ProbeClosedWindow(now);
    if (std::exchange(_mustTellWindow, false))
        Emit({.command = KcpCommand::WindowTell});

    // Comes before the loop, so that newly admitted segments leave in this same flush.
    AdmitUnsent();
    for (InFlight& segment : _inFlight)
        TransmitIfDue(segment, now);
    EndDatagram();
}

// The news that a full peer has room again may be lost, so it is asked, less and less often.
void KcpEngine::ProbeClosedWindow(std::uint32_t now)
{
    if (_peerWindow > 0)
    {
        _probeAt.reset();
    }
    else if (!_probeAt)
    {
        // The first probe waits a full second, then the gaps grow to 2000, 4000 and so on up to
        // 30000.
        _probeWait = FIRST_PROBE_WAIT;
        _probeAt = now + _probeWait;
    }
    else if (!IsBefore(now, *_probeAt))
    {
        _probeWait = std::min(2 * _probeWait, MAX_PROBE_WAIT);
        _probeAt = now + _probeWait;
        Emit({.command = KcpCommand::WindowProbe});
    }
}

void KcpEngine::AdmitUnsent()
{
    // Marked segments that wait behind an older one count too, so the window limits the span of
    // numbers under way.
    while (!_unsent.empty() && _inFlight.size() < std::min(_settings.sendWindow, _peerWindow))
    {
        _inFlight.push_back({.fragment = std::move(_unsent.front()), .sequence = _nextToSend++});
        _unsent.pop_front();
    }
}

void KcpEngine::TransmitIfDue(InFlight& segment, std::uint32_t now)
{
    if (segment.acknowledged)
        return;
    // Each time-out lengthens the segment's own wait by half: 200, 300, 450, up to the maximum. A
    // resend caused by overtaking leaves the wait as it is.
    if (segment.transmissions == 0)
        segment.timeout = _retransmitTimeout;
    else if (now - segment.sentAt >= segment.timeout)
        segment.timeout = std::min(segment.timeout + segment.timeout / 2, MAX_TIMEOUT);
    else if (segment.overtaken < _settings.fastResend)
        return;

    segment.sentAt = now;
    segment.overtaken = 0;
    // The first transmission counts as well, so a limit of 40 is passed at the 41st, which is the
    // 40th retransmission. The flag then stays set.
    _deadLink |= ++segment.transmissions > _settings.deadLink;
    Emit({.command = KcpCommand::Push,
          .fragmentsLeft = segment.fragment.fragmentsLeft,
          .timeStamp = now,
          .sequence = segment.sequence,
          .payload = segment.fragment.payload});
}

void KcpEngine::Emit(KcpSegment segment)
{
    // A segment is not split between datagrams. `Send` cut payloads to fit the mtu together with a
    // header.
    if (_datagram.size() + KcpSegment::HEADER_SIZE + segment.payload.size() > _settings.mtu)
        EndDatagram();
    segment.conversation = _settings.conversation;
    // Filled in for every command, so even a Push tells the peer the current window and
    // acknowledges all before `_nextExpected`.
    segment.window = FreeWindow();
    segment.firstUnacknowledged = _nextExpected;
    segment.AppendTo(_datagram);
}

void KcpEngine::EndDatagram()
{
    if (!_datagram.empty())
        _output(_datagram);
    _datagram.clear();
}

KcpEngine::Backlog KcpEngine::CurrentBacklog() const
{
    return {_inOrder.size(), _unsent.size(), _arrived.size(), _inFlight.size()};
}

std::uint32_t KcpEngine::OldestUnacknowledged() const
{
    // With nothing in flight this is `_nextToSend` itself.
    return _nextToSend - static_cast<std::uint32_t>(_inFlight.size());
}

std::uint16_t KcpEngine::FreeWindow() const
{
    return static_cast<std::uint16_t>(_settings.receiveWindow - _inOrder.size());
}

}
