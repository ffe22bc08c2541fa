#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The chance behind A/B assignment. Nothing is stored, so these must give the same numbers on every run and platform.
namespace Corvana::Framework
{

using RandomBytes = std::array<std::uint8_t, 256>;

/// A two-lane hash over the text's UTF-16 code units, up to the first zero.
std::uint32_t TextHash(std::string_view text);

/// The low bytes of the first samples of Knuth's subtractive generator.
RandomBytes DrawBytes(int seed);

}
