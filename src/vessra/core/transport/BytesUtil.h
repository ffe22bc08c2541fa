#pragma once

#include <cstdint>
#include <span>

namespace Corvana::Vessra
{

/// Writes the little-endian lengths of the framings. The caller makes sure that there is room.
class BytesUtil
{
public:
    static void WriteInt(std::span<std::uint8_t> buffer, std::size_t offset, std::uint32_t value)
    {
        WriteInt3(buffer, offset, value);
        buffer[offset + 3] = static_cast<std::uint8_t>(value >> 24);
    }

    /// Only the low 24 bits.
    static void WriteInt3(std::span<std::uint8_t> buffer, std::size_t offset, std::uint32_t value)
    {
        for (std::size_t index = 0; index < 3; ++index)
            buffer[offset + index] = static_cast<std::uint8_t>(value >> (8 * index));
    }
};

}
