/*
 * Keeps unpaid prizes as one JSON object in the preferences, where each id maps to its amounts,
 * map and location. Promising writes an entry through `Record`, doubling rewrites its amounts, and
 * paying goes through `Settle`, which removes the entry and credits what it said. Crediting points
 * can itself promise level rewards, so the stored object may change in the middle of a payment.
 * For that reason each operation reads the object afresh and keeps no copy between calls.
 */
#include "game/round/rewards/OwedPrize.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "game/round/level/UserLevelController.h"
#include "game/round/rules/CardState.h"
#include "game/round/rules/RoundPlan.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

using namespace Engine;

namespace App
{

namespace
{

Json ReadDebts()
{
    // Text that doesn't parse, or parses to something other than an object, counts as no debts.
    const std::optional<Json> debts = ParseJson(Preferences::GetString(PreferenceKeys::OWED_PRIZES, "{}"));
    return debts && debts->is_object() ? *debts : Json::object();
}

void WriteDebts(const Json& debts)
{
    if (debts.empty())
        Preferences::DeleteKey(PreferenceKeys::OWED_PRIZES);
    else
        Preferences::SetString(PreferenceKeys::OWED_PRIZES, debts.dump());
}

void WriteAmounts(Json& debt, const Prize& prize)
{
    debt["coins"] = prize.Coins;
    debt["points"] = prize.BingoPoints;
    debt["charms"] = prize.LuckyCharms;
    debt["pieces"] = prize.PuzzlePieces;
}

/// A number beyond an int's range reads as the nearest end of it.
int NumberIn(const Json& debt, const char* key)
{
    if (!debt.contains(key) || !debt[key].is_number_integer())
        return 0;
    using Limits = std::numeric_limits<int>;
    // Unsigned values need their own branch, since one above the signed 64-bit range would turn
    // negative in the clamp below. 3000000000 comes out as 2147483647.
    if (debt[key].is_number_unsigned())
        return static_cast<int>(std::min<std::uint64_t>(debt[key].get<std::uint64_t>(), Limits::max()));
    return static_cast<int>(std::clamp<std::int64_t>(debt[key].get<std::int64_t>(), Limits::min(), Limits::max()));
}

// Selects the debt's map while it works, because the points and `PromiseForLevel` both go by the
// selected map. Going from level 3 to 5 promises levels 4 and 5. The player's own selection must
// come back last.
void CreditPoints(int points, int map)
{
    UserData& user = UserData::Instance();
    const int selected = user.MapInd();
    user.SetMapInd(map);

    const int levelBefore = UserLevelController::GetLevel(user.GetBingoPoints());
    user.IncreaseBingoPoints(points);
    // A start takes the level from the points, so nothing would pay for a level that was reached but not celebrated.
    for (int level = levelBefore + 1; level <= UserLevelController::GetLevel(user.GetBingoPoints()); ++level)
        OwedPrize::PromiseForLevel(level, {.Coins = UserLevelController::GetLevelFinishReward(level)});

    user.SetMapInd(selected);
}

void Credit(const Json& debt)
{
    const bool located = debt.contains("location") && debt["location"].is_string();
    if (const int coins = NumberIn(debt, "coins"); coins > 0)
        Currency::Instance()->Add(coins, located ? debt["location"].get<std::string>() : "");
    if (const int points = std::min(NumberIn(debt, "points"), OwedPrize::MOST_POINTS); points > 0)
        CreditPoints(points, NumberIn(debt, "map"));
    if (const int charms = NumberIn(debt, "charms"); charms > 0)
        UserData::Instance().IncreaseLuckyCharm(charms);
    if (const int pieces = NumberIn(debt, "pieces"); pieces > 0)
        UserData::Instance().IncreasePuzzle(pieces);
}

void Settle(const std::string& id)
{
    Json debts = ReadDebts();
    if (!debts.contains(id))
        return;

    // Copied, because the erase destroys the entry.
    const Json debt = debts[id];
    debts.erase(id);
    Preferences::Together([&] {
        // The shortened object must be stored before crediting. `Credit` may record level debts in
        // the preferences, and a later write of `debts` would wipe them out.
        WriteDebts(debts);
        Credit(debt);
    });
}

}

const int OwedPrize::MOST_POINTS = 2 * MAX_CARDS * CardState::MOST_BINGOS;

OwedPrize OwedPrize::Promise(const Prize& prize, const std::string& location)
{
    return Promise(prize, location, UserData::Instance().MapInd());
}

OwedPrize OwedPrize::Promise(const Prize& prize, const std::string& location, int map)
{
    return Record(Random::Incidental().Guid(), prize, location, map);
}

// The id is built from map and level, such as "map 2 level 5", so a second promise for that level
// overwrites the first instead of adding to it.
OwedPrize OwedPrize::PromiseForLevel(int level, const Prize& prize)
{
    const int map = UserData::Instance().MapInd();
    return Record(fmt::format("map {} level {}", map, level), prize, "NewLevelPopup", map);
}

OwedPrize OwedPrize::Record(std::string id, const Prize& prize, const std::string& location, int map)
{
    OwedPrize owed;
    owed.mId = std::move(id);
    owed.mPrize = prize;

    Json debt{{"location", location}, {"map", map}};
    WriteAmounts(debt, prize);
    Json debts = ReadDebts();
    debts[owed.mId] = debt;
    WriteDebts(debts);
    return owed;
}

void OwedPrize::PayLeftovers()
{
    const Json debts = ReadDebts();
    for (const auto& debt : debts.items())
        Settle(debt.key());
}

// Does nothing once the debt is paid. Only this copy's `Value` changes, while the stored amounts
// double for all copies; the entry's map and location stay.
void OwedPrize::Double()
{
    Json debts = ReadDebts();
    if (!debts.contains(mId))
        return;

    mPrize = {2 * mPrize.Coins, 2 * mPrize.BingoPoints, 2 * mPrize.LuckyCharms, 2 * mPrize.PuzzlePieces};
    WriteAmounts(debts[mId], mPrize);
    WriteDebts(debts);
}

void OwedPrize::Pay() const
{
    Settle(mId);
}

}
