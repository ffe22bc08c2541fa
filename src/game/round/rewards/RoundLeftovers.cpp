#include "game/round/rewards/RoundLeftovers.h"

#include "engine/storage/Preferences.h"
#include "game/round/rules/CardState.h"
#include "game/round/rules/RoundPlan.h"
#include "game/shell/player/UserData.h"

#include <algorithm>

using Engine::Preferences;

namespace App
{

namespace
{

constexpr const char* MAP = "LeftoverMap";
constexpr const char* KEYS = "LeftoverKeys";
constexpr const char* GIFTS = "LeftoverGifts";
constexpr const char* TICKETS = "LeftoverTickets";

// A round wins at most one of each from every cell of its cards, and the rewards popup may double that. A stored count
// beyond it comes from damage, and would have the start open chests for ever.
constexpr int MOST_WON = 2 * MAX_CARDS * CardState::CELLS_COUNT;

int TakeInt(const char* key, int defaultValue = 0)
{
    const int value = Preferences::GetInt(key, defaultValue);
    Preferences::DeleteKey(key);
    return value;
}

int TakeCount(const char* key)
{
    return std::clamp(TakeInt(key), 0, MOST_WON);
}

}

void RoundLeftovers::Note(const RoundTotals& won)
{
    Preferences::SetInt(MAP, UserData::Instance().MapInd());
    Preferences::SetInt(KEYS, won.mLevelKeys);
    Preferences::SetInt(GIFTS, won.mLevelGifts);
    Preferences::SetInt(TICKETS, won.mLevelTickets);
}

RoundLeftovers RoundLeftovers::Take()
{
    return {.Map = TakeInt(MAP, 1), .Keys = TakeCount(KEYS), .Gifts = TakeCount(GIFTS), .Tickets = TakeCount(TICKETS)};
}

}
