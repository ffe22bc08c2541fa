#pragma once

#include "engine/core/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace Engine
{

/// The number held by up to four bytes, least significant first.
inline std::uint32_t ReadLittleEndian(ByteView bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint32_t{bytes[i]} << (8 * i);
    return value;
}

/// Appends the low `width` bytes of `value`, least significant first.
inline void AppendLittleEndian(Bytes& bytes, std::size_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}
