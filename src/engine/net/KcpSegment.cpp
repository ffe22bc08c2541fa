/*
 * Converts KCP segments to and from their 24-byte header and payload. Reading and writing have to
 * agree on field order and widths, or the two ends no longer understand each other.
 */
#include "engine/net/KcpSegment.h"

#include "engine/net/LittleEndian.h"

namespace Engine
{

std::optional<KcpSegment> KcpSegment::Read(ByteView& bytes)
{
    if (bytes.size() < HEADER_SIZE)
        return std::nullopt;
    const std::size_t length = ReadLittleEndian(bytes.subspan(20, 4));
    // Compared with what is left after the header, which the first check keeps from wrapping;
    // adding to an untested length could overflow.
    if (length > bytes.size() - HEADER_SIZE)
        return std::nullopt;

    const KcpSegment segment{
        .conversation = ReadLittleEndian(bytes.first(4)),
        .command = static_cast<KcpCommand>(bytes[4]),
        .fragmentsLeft = bytes[5],
        .window = static_cast<std::uint16_t>(ReadLittleEndian(bytes.subspan(6, 2))),
        .timeStamp = ReadLittleEndian(bytes.subspan(8, 4)),
        .sequence = ReadLittleEndian(bytes.subspan(12, 4)),
        .firstUnacknowledged = ReadLittleEndian(bytes.subspan(16, 4)),
        .payload = bytes.subspan(HEADER_SIZE, length),
    };
    // Moves on only after success, so a caller can loop until nothing is returned.
    bytes = bytes.subspan(HEADER_SIZE + length);
    return segment;
}

void KcpSegment::AppendTo(Bytes& datagram) const
{
    AppendLittleEndian(datagram, conversation, 4);
    datagram.push_back(static_cast<std::uint8_t>(command));
    datagram.push_back(fragmentsLeft);
    AppendLittleEndian(datagram, window, 2);
    AppendLittleEndian(datagram, timeStamp, 4);
    AppendLittleEndian(datagram, sequence, 4);
    AppendLittleEndian(datagram, firstUnacknowledged, 4);
    // The length closes the header at offset 20, where `Read` looks for it.
    AppendLittleEndian(datagram, payload.size(), 4);
    datagram.insert(datagram.end(), payload.begin(), payload.end());
}

}
