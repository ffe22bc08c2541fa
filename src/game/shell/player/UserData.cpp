/*
 * Keeps the one record of the player, stored on the device at first and joined to the account once
 * the backend has a context. `Refresh` tries again if that was not so at creation. `userLevel` is
 * worked out from the current map's points and kept until the next `RefreshUserLevel`, while the
 * feature checks by level use the best of all maps.
 */
#include "game/shell/player/UserData.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Immortal.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/backend/Server.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/PlayerStores.h"
#include "game/shell/services/Services.h"

#include <algorithm>
#include <array>

namespace App
{

namespace
{

constexpr int DAUBS_COLLECTION_LEVEL = 5;

using Track = PlayerValue<int> UserData::*;
// The order is the map number: map 1 uses the first entry and map 4 the last.
constexpr std::array TRACKS = {&UserData::bingoPoints, &UserData::bingoPointsAlt, &UserData::bingoPointsThree,
                               &UserData::bingoPointsFour};

/// Null, with an error in the name of `caller`, when there is no such map.
Track TrackOf(int mapInd, const char* caller)
{
    if (mapInd >= 1 && mapInd <= std::ssize(TRACKS))
        return TRACKS[mapInd - 1];
    Engine::Console::Error(Engine::Format("{0}() switch error, no case for MapInd = {1}", caller, mapInd));
    return nullptr;
}

std::unique_ptr<UserData>& TheInstance()
{
    static Engine::Immortal<std::unique_ptr<UserData>> instance;
    return *instance;
}

}

UserData::UserData()
{
    // Gives every field a device store, so the fields can be read even if `Init` finds no backend.
    PlayerStores().Bind(*this);
}

UserData& UserData::Instance()
{
    auto& instance = TheInstance();
    if (!instance)
    {
        // Stored first: working out the level comes back here for the map.
        instance.reset(new UserData);
        instance->Init();
    }
    return *instance;
}

void UserData::DestroyInstance()
{
    // References taken from `Instance` dangle after this; the next call to it builds a new record.
    TheInstance().reset();
}

void UserData::Init()
{
    if (!Server::TryGetVessraContext())
        return Engine::Console::Error("[UserData] Init - Services.Server.Vessra is null");

    // Runs at each call, to bind the account of the moment, while the level is worked out here
    // only the first time.
    PlayerStores(Services::Server()->Account()).Bind(*this);
    if (!std::exchange(mInitialized, true))
        RefreshUserLevel();
}

void UserData::LeaveAccount()
{
    // `mInitialized` stays set, so `Refresh` binds an account again only when forced.
    PlayerStores().Bind(*this);
}

void UserData::Refresh(bool forcedInit)
{
    if (!mInitialized || forcedInit)
        Init();
    // The account may know of more games than this device: with 3 here and 40 there, the total
    // becomes 40.
    if (totalGamesCount < gamesCount)
        totalGamesCount.SetValue(gamesCount);
    // `Init` skips the level after its first success, but another account brings other points.
    if (forcedInit)
        RefreshUserLevel();
}

void UserData::SetMapInd(int mapInd)
{
    if (std::exchange(mMapInd, mapInd) != mapInd)
        RefreshUserLevel();
}

int UserData::GetBingoPoints() const
{
    const Track track = TrackOf(mMapInd, "GetBingoPoints");
    return track ? (this->*track).Value() : 0;
}

void UserData::IncreaseBingoPoints(int amount)
{
    // `userLevel` is not touched here, even if the new points reach the next level.
    if (const Track track = TrackOf(mMapInd, "IncreaseBingoPoints"))
        (this->*track).Increase(amount);
}

void UserData::RefreshUserLevel()
{
    if (const Track track = TrackOf(mMapInd, "GetBingoPoints"))
        userLevel = UserLevelController::GetLevel(this->*track);
}

bool UserData::CheckFirstSession() const
{
    return bingoPoints <= 0;
}

void UserData::SetLuckyCharmCountOnStart()
{
    luckyCharmCount.SetValue(AppConfig::GetLuckyCharmCountOnStart());
}

bool UserData::CheckDaubsCollectionAvailable() const
{
    return BestLevel() >= DAUBS_COLLECTION_LEVEL;
}

bool UserData::CheckHousingAvailable() const
{
    return BestLevel() >= AppConfig::GetHousingLevel();
}

bool UserData::CheckGalleryAvailable() const
{
    return BestLevel() >= AppConfig::GetGalleryLevelValue();
}

bool UserData::CheckGalleryAvailableForLevelReward() const
{
    // One level later than the gallery itself: if that opens at 10, this needs 11.
    return BestLevel() - 1 >= AppConfig::GetGalleryLevelValue();
}

bool UserData::CheckImageDownloadAvailable() const
{
    // One level earlier: if the gallery opens at 10, this is true from 9. `1LL` makes the sum 64
    // bits wide, so it can't overflow.
    return BestLevel() + 1LL >= AppConfig::GetGalleryLevelValue();
}

bool UserData::CheckSpecialOfferAvailable() const
{
    return BestLevel() >= AppConfig::GetSpecialOfferLevel();
}

bool UserData::CheckRemoveAdsOfferAvailableAfterRound() const
{
    return totalGamesCount >= AppConfig::GetSkipsOfferAfterRound();
}

int UserData::BestLevel() const
{
    // Takes the highest track, so moving to a map with few points closes no feature. `<int>` turns
    // the fields into plain numbers for the comparison.
    return UserLevelController::GetLevel(
        std::max<int>({bingoPoints, bingoPointsAlt, bingoPointsThree, bingoPointsFour}));
}

}
