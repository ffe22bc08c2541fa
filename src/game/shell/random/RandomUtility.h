#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"

namespace App
{

template <typename Key>
using Weights = Engine::OrderedMap<Key, int>;

class RandomUtility
{
public:
    /// Picks a key with a chance in proportion to its weight. When nothing has any weight it gives `Key()`.
    template <typename Key>
    static Key GetWeightedRandom(const Weights<Key>& weights, Engine::Random& random = Engine::Random::Global())
    {
        int total = 0;
        for (const auto& [key, weight] : weights)
            total += weight;

        int rest = random.Range(0, total);
        for (const auto& [key, weight] : weights)
            if ((rest -= weight) < 0)
                return key;
        return Key();
    }
};

}
