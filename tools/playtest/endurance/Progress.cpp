/*
 * Takes snapshots of chosen counts from the preferences, and later holds the stored values against
 * such a snapshot.
 */
#include "playtest/endurance/Progress.h"

#include "engine/storage/Preferences.h"
#include "playtest/hands/Failure.h"

namespace Playtest
{

using Engine::Preferences;

Progress SavedProgress()
{
    Progress progress;
    // A name belongs here only if its count can never fall: one that the player can spend would be
    // reported as lost.
    for (const std::string name :
         {"bingoPoints", "bingoPointsAlt", "bingoPointsThree", "bingoPointsFour", "gamesCount", "gamesFinished",
          "landsTicketsCount", "mineItemsCollected", "housingChestAwarded", "galleryPicturesCompletedTotal", "NoAds"})
        progress["Persistent_" + name] = Preferences::GetInt("Persistent_" + name);
    return progress;
}

void ExpectNothingLostSince(const Progress& earlier)
{
    for (const auto& [key, count] : earlier)
    {
        if (Preferences::GetInt(key) < count)
            throw Failure("{} went back from {} to {}", key, count, Preferences::GetInt(key));
    }
    // These may fall as the player spends them, so they are held against zero and not against the
    // snapshot.
    for (const std::string name : {"coins", "skips", "luckyCharmCount", "puzzleCount"})
    {
        if (const int balance = Preferences::GetInt("Persistent_" + name); balance < 0)
            throw Failure("{} is {}", name, balance);
    }
}

}
