#pragma once

#include "game/round/rules/BoosterType.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace App
{

struct SlotState
{
    BoosterType Booster = BoosterType::None;
    int SpinsCount = 0;

    bool operator==(const SlotState&) const = default;
};

/// What a spin of a booster slot costs and gives, and how the slots are saved.
namespace SlotRules
{

constexpr int MAX_SPINS = 3;

/// The coins for the next spin of a wheel that has been spun `spinsCount` times.
int SpinPrice(int cardsCount, int spinsCount);

/// A fixed game has its balls set in advance, so it gets no extra one.
BoosterType GetRandomBooster(bool fixedGame);

/// "1;2;0;0": the booster and the spins of each wheel.
std::string Format(std::span<const SlotState> wheels);
/// Reads any text. A wheel whose booster no spin could have given is empty.
std::vector<SlotState> Parse(std::string_view saved);

}

}
