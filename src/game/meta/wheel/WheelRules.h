#pragma once

#include "game/meta/wheel/WheelReward.h"

#include <array>

/// The wheel's prizes and its geometry. Sectors run clockwise from the one that is under the pointer at rotation 0, and
/// rotations are Qt's: degrees, clockwise.
namespace App::WheelRules
{

constexpr int SECTORS = 12;
using Table = std::array<WheelReward, SECTORS>;

const Table& RewardedTable(bool withLuckyCharms);
int GetRandomPrizeIndex(const Table& table);

/// The rotation at which a spin that starts within its first turn comes to rest, somewhere on `sector`.
double SpinTarget(double rotation, int sector, float minTurns, float maxTurns);
int SectorUnderPointer(double rotation);

}
