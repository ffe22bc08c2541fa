/*
 * Derives the state of rooms and chests from two saved counters and stores nothing itself, so
 * callers take a new `Current` after a counter changes.
 */
#include "game/meta/housing/HousingProgress.h"

#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"

#include <algorithm>

namespace App
{

namespace
{

constexpr int ITEMS_PER_ROOM = AppConfig::COLLECTION_ITEMS_COUNT;

}

HousingProgress HousingProgress::Current()
{
    const UserData& user = UserData::Instance();
    return {user.housingItemsCollected.Value(), std::max(0, user.housingChestAwarded.Value())};
}

int HousingProgress::ActiveRoom() const
{
    return ItemsCollected >= ITEMS_PER_ROOM && ChestsAwarded > 0 ? 1 : 0;
}

int HousingProgress::ItemsIn(int room) const
{
    // Negative for a room not yet reached: with ten per room, 7 items give -3 for room 1.
    return ItemsCollected - room * ITEMS_PER_ROOM;
}

bool HousingProgress::IsChestDue() const
{
    // Chests come in room order, so their count is also the index of the next room to reward. With
    // 12 items and no chest, room 0 has 12 and its chest is due; after it, room 1 has 2 and must
    // wait.
    return ChestsAwarded < ROOMS && ItemsIn(ChestsAwarded) >= ITEMS_PER_ROOM;
}

bool HousingProgress::IsFinished() const
{
    return ChestsAwarded >= ROOMS && ItemsCollected >= ROOMS * ITEMS_PER_ROOM;
}

}
