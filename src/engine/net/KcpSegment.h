#pragma once

#include "engine/core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Engine
{

enum class KcpCommand : std::uint8_t
{
    Push = 81,
    Ack = 82,
    WindowProbe = 83,
    WindowTell = 84,
};

/// One segment of the KCP protocol: a little-endian header and a payload. Several may share a datagram.
struct KcpSegment
{
    static constexpr std::size_t HEADER_SIZE = 24;

    std::uint32_t conversation = 0;
    KcpCommand command = KcpCommand::Push;
    std::uint8_t fragmentsLeft = 0;
    std::uint16_t window = 0;
    std::uint32_t timeStamp = 0;
    std::uint32_t sequence = 0;
    std::uint32_t firstUnacknowledged = 0;
    ByteView payload;

    /// Takes the first segment off `bytes`, or nothing when they end inside it. The payload is a view of `bytes`.
    static std::optional<KcpSegment> Read(ByteView& bytes);

    void AppendTo(Bytes& datagram) const;
};

}
