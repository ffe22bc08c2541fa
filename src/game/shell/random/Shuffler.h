#pragma once

#include "engine/core/Random.h"

#include <iterator>
#include <utility>

namespace App
{

class Shuffler
{
public:
    template <typename List>
    static void Shuffle(List& array)
    {
        for (int count = static_cast<int>(std::size(array)); count > 1; --count)
            std::swap(array[Generator().Range(0, count)], array[count - 1]);
    }

private:
    /// Forked from the game's generator at the first shuffle, so that one seed still replays a whole game.
    static Engine::Random& Generator()
    {
        static Engine::Random mRandom = Engine::Random::Global().Fork();
        return mRandom;
    }
};

}
