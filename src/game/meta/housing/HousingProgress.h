#pragma once

namespace App
{

/// What the player's two housing counters mean for the rooms and their chests.
struct HousingProgress
{
    static constexpr int ROOMS = 2;

    /// The player's.
    static HousingProgress Current();

    /// The second room opens with the first room's chest.
    int ActiveRoom() const;
    /// Items that wait for the next room to open count towards this one, so it may exceed a room's ten.
    int ItemsIn(int room) const;
    bool IsChestDue() const;
    bool IsFinished() const;

    int ItemsCollected = 0;
    int ChestsAwarded = 0;
};

}
