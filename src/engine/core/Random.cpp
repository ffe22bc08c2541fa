/*
 * Draws numbers by adding a constant to a 64-bit state and scrambling the sum. The other draws are
 * built on `Next`, so their order decides what a seed gives. An empty int range takes no step,
 * while a float range takes one even if empty.
 */
#include "engine/core/Random.h"

#include <fmt/format.h>

#include <random>

namespace Engine
{

Random& Random::Global()
{
    static Random random(1);
    return random;
}

Random& Random::Incidental()
{
    thread_local Random random = [] {
        std::random_device system;
        return Random(std::uint64_t{system()} << 32 | system());
    }();
    return random;
}

// SplitMix64.
std::uint64_t Random::Next()
{
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // With 64 bits drawn for a range of at most 32, the bias of the remainder cannot be measured.
    const auto size = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % size));
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Random::Value()
{
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24, never 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

std::string Random::Guid()
{
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    // The fixed 4 is the version; 0x8000 over 14 random bits makes the fourth group start with 8,
    // 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFFFFFFFFFF);
}

}
