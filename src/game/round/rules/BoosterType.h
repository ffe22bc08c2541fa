#pragma once

#include <string>

namespace App
{

/// What a cell or a whole round can carry. The numbers are stored on the device, and the names are sent to analytics.
enum class BoosterType
{
    None,
    Key,
    Coin,
    Ball,   ///< One more ball in the round
    Star,   ///< Daubs a cell
    StarX2, ///< Daubs a cell on each of two cards
    Bingo,  ///< Scores a bingo when its cell is daubed
    ExtraBalls,
    Gift,
    Clover, ///< The lucky charm
    Puzzle,
    Ticket,
};

std::string ToString(BoosterType booster);

/// The name of the booster's drawing, for `Art`. While skips are on sale, tickets look like gems.
std::string ArtOf(BoosterType booster, bool isUseAltTicketsIcon = false);

}
