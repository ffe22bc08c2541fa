/*
 * Maps a wheel reward's type to its drawing, its analytics name and the prize to credit; a value
 * outside the enum falls past the switch and gives an empty string or an empty prize.
 */
#include "game/meta/wheel/WheelReward.h"

namespace App
{

using enum WheelRewardType;

std::string WheelReward::Icon() const
{
    switch (type)
    {
    case BINGO: return "items/bingo";
    case COINS: return "items/coin";
    case LUCKY_CHARM: return "items/clover";
    }
    return {};
}

std::string WheelReward::Kind() const
{
    switch (type)
    {
    case BINGO: return "bingo";
    case COINS: return "coins";
    case LUCKY_CHARM: return "lucky_charm";
    }
    return {};
}

Prize WheelReward::ToPrize() const
{
    switch (type)
    {
    case BINGO: return {.BingoPoints = count};
    case COINS: return {.Coins = count};
    case LUCKY_CHARM: return {.LuckyCharms = count};
    }
    return {};
}

}
