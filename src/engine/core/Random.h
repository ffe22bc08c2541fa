#pragma once

#include <cstdint>
#include <string>

namespace Engine
{

/// A pseudo-random generator whose sequence depends only on its seed. Not for secrets.
class Random
{
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The game's generator, for the main thread only. It starts from a fixed seed; the application replaces it with
    /// `Global() = Random(seed)`. Draw from it only for things that decide play, so that a seed replays a game.
    static Random& Global();

    /// For decoration, jitter and ids: one generator per thread, seeded by the system.
    static Random& Incidental();

    /// A generator of its own, seeded from this one.
    Random Fork() { return Random(Next()); }

    std::uint64_t Next();

    /// From `min` up to, but without, `max`. An empty range gives `min`.
    int Range(int min, int max);
    float Range(float min, float max);

    /// In [0, 1).
    float Value();

    /// A version 4 UUID in lower case, with its dashes.
    std::string Guid();

private:
    std::uint64_t _state;
};

}
