#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace Corvana::Vessra
{

/// Integers and floats as bytes, most significant first.
class BigEndianBitConverter
{
public:
    template <typename Number>
    static std::array<std::uint8_t, sizeof(Number)> GetBytes(Number number)
    {
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(number);
        if constexpr (std::endian::native == std::endian::little)
            std::ranges::reverse(bytes);
        return bytes;
    }

    template <typename Number>
    static Number FromBytes(std::span<const std::uint8_t, sizeof(Number)> source)
    {
        std::array<std::uint8_t, sizeof(Number)> bytes;
        std::ranges::copy(source, bytes.begin());
        if constexpr (std::endian::native == std::endian::little)
            std::ranges::reverse(bytes);
        return std::bit_cast<Number>(bytes);
    }
};

}
