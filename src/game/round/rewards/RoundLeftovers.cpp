#include "game/round/rewards/RoundLeftovers.h"

#include "engine/storage/Preferences.h"
#include "game/shell/player/UserData.h"

using Engine::Preferences;

namespace App
{

namespace
{

constexpr const char* MAP = "LeftoverMap";
constexpr const char* KEYS = "LeftoverKeys";
constexpr const char* GIFTS = "LeftoverGifts";
constexpr const char* TICKETS = "LeftoverTickets";

int TakeInt(const char* key, int defaultValue = 0)
{
    const int value = Preferences::GetInt(key, defaultValue);
    Preferences::DeleteKey(key);
    return value;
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
    return {.Map = TakeInt(MAP, 1), .Keys = TakeInt(KEYS), .Gifts = TakeInt(GIFTS), .Tickets = TakeInt(TICKETS)};
}

}
