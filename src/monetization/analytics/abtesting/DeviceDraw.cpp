/*
 * Turns a text into a 32-bit hash and a seed into 256 bytes with fixed integer arithmetic, so
 * equal input gives equal output. TextHash re-encodes its text as UTF-16 before mixing it.
 * DrawBytes seeds a generator of its own and keeps the low byte of each sample, so no state passes
 * from one call to the next.
 */
#include "monetization/analytics/abtesting/DeviceDraw.h"

#include <bit>
#include <cstdlib>
#include <limits>
#include <string>

namespace Corvana::Framework
{

namespace
{
/// Malformed bytes give arbitrary units, but always the same ones.
std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    for (std::size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        const int length = std::countl_one(lead);
        // The leading ones of the first byte give the sequence length, and the mask drops them.
        // For C3 A9 the length is 2, so the lead leaves 3, and the next byte makes it E9.
        std::uint32_t code = lead & (0x7F >> length);
        for (int taken = 1; taken < length && i < text.size(); ++taken)
            code = (code << 6) | (text[i++] & 0x3F);

        // Codes above FFFF need two units. 1F600 becomes D83D, then DE00.
        if (code > 0xFFFF)
        {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            code = 0xDC00 + (code & 0x3FF);
        }
        units += static_cast<char16_t>(code);
    }
    return units;
}

class SubtractiveGenerator
{
public:
    explicit SubtractiveGenerator(int seed)
    {
        // The absolute value of the smallest int does not fit in an int, so that seed uses MODULUS
        // instead.
        int previous = SEED_CONSTANT - (seed == std::numeric_limits<int>::min() ? MODULUS : std::abs(seed));
        int current = 1;
        _state[SIZE] = previous;
        for (int i = 1; i < SIZE; ++i)
        {
            // 21 and 55 share no factor, so the 54 steps fill places 1 to 54 once each. Place 55
            // already holds the first value.
            const int place = LAG * i % SIZE;
            _state[place] = current;
            current = Subtract(previous, current);
            previous = _state[place];
        }
        for (int round = 0; round < 4; ++round)
            for (int i = 1; i <= SIZE; ++i)
                _state[i] = Subtract(_state[i], _state[1 + (i + 30) % SIZE]);
    }

    int Next()
    {
        // Both indexes run from 1 to 55 and then return to 1. They start at 0 and 21, so the first
        // sample subtracts entry 22 from entry 1.
        _first = _first % SIZE + 1;
        _second = _second % SIZE + 1;
        const int sample = Subtract(_state[_first], _state[_second]);
        // The sample replaces the entry it came from, so later samples depend on it. It stays
        // below MODULUS.
        return _state[_first] = sample == MODULUS ? MODULUS - 1 : sample;
    }

private:
    static constexpr int SEED_CONSTANT = 161803398;
    static constexpr int MODULUS = std::numeric_limits<int>::max();
    static constexpr int SIZE = 55;
    static constexpr int LAG = 21;

    /// Large seeds make the difference wrap around at 32 bits.
    static int Subtract(int left, int right)
    {
        // Subtracting in 64 bits avoids signed overflow. A negative result is lifted once: 5 - 8
        // gives 2147483644.
        const auto difference = static_cast<int>(std::int64_t{left} - right);
        return difference < 0 ? difference + MODULUS : difference;
    }

    std::array<int, SIZE + 1> _state{}; // Counted from 1.
    int _first = 0;
    int _second = LAG;
};
}

std::uint32_t TextHash(std::string_view text)
{
    std::array<std::uint32_t, 2> lanes = {5381, 5381};
    const std::u16string units = ToUtf16(text);
    // Even positions feed the first lane, odd ones the second. For "a" the first lane becomes
    // 177573 ^ 97 = 177604 and the second stays 5381.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
        lanes[i % 2] = (lanes[i % 2] * 33) ^ units[i];
    return lanes[0] + lanes[1] * 1566083941u;
}

RandomBytes DrawBytes(int seed)
{
    SubtractiveGenerator generator(seed);
    RandomBytes bytes;
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(generator.Next());
    return bytes;
}

}
