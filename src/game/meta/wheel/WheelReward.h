#pragma once

#include "game/round/rewards/OwedPrize.h"

#include <string>

namespace App
{

enum class WheelRewardType
{
    BINGO,
    COINS,
    LUCKY_CHARM,
};

/// What one sector of the wheel pays.
struct WheelReward
{
    WheelRewardType type = WheelRewardType::COINS;
    int count = 0;
    int weight = 1;

    /// The name of its drawing.
    std::string Icon() const;
    /// Its name in analytics; empty for a type that the game does not know.
    std::string Kind() const;
    Prize ToPrize() const;
};

}
