#pragma once

#include "game/shell/player/PlayerValue.h"

namespace App
{

/// The player's progress, kept on the device and mostly in the account too: `UserData::Instance().skips.Increase(1)`.
/// Where each field is stored, and which copy wins, is the table in PlayerStores.cpp. Main thread only.
class UserData
{
public:
    static constexpr int START_COIN_COUNT = 30;
    static constexpr int START_SKIPS_COUNT = 0;

    /// Made at first use. Until the account's values have arrived, its fields are those of the device alone.
    static UserData& Instance();
    static void DestroyInstance();

    /// Whether `Init` has found the backend context.
    bool Initialized() const { return mInitialized; }
    /// Builds every field anew, and resolves the device's value against the account's.
    void Init();
    void Refresh(bool forcedInit);
    /// Goes back to the device's values alone, before the account's attributes are destroyed.
    void LeaveAccount();

    /// The selected map, 1 to 4. It is not stored.
    int MapInd() const { return mMapInd; }
    void SetMapInd(int mapInd);

    /// These concern the selected map's points. `userLevel` follows them only through `RefreshUserLevel`.
    int GetBingoPoints() const;
    void IncreaseBingoPoints(int amount);
    void RefreshUserLevel();

    /// True until the first map has a point.
    bool CheckFirstSession() const;
    void SetLuckyCharmCountOnStart();
    void IncreaseLuckyCharm(int amount) { luckyCharmCount.Increase(amount); }
    void IncreasePuzzle(int amount) { puzzleCount.Increase(amount); }

    // What is open to the player, by the points of their best map.
    bool CheckDaubsCollectionAvailable() const;
    bool CheckHousingAvailable() const;
    bool CheckGalleryAvailable() const;
    bool CheckGalleryAvailableForLevelReward() const;
    bool CheckImageDownloadAvailable() const;
    bool CheckSpecialOfferAvailable() const;
    bool CheckRemoveAdsOfferAvailableAfterRound() const;

    /// The level on the selected map.
    int userLevel = 1;

    // The points of maps 1 to 4
    PlayerValue<int> bingoPoints;
    PlayerValue<int> bingoPointsAlt;
    PlayerValue<int> bingoPointsThree;
    PlayerValue<int> bingoPointsFour;

    // Rounds
    PlayerValue<int> gamesCount;      ///< Started
    PlayerValue<int> gamesFinished;   ///< Played to the end
    PlayerValue<int> totalGamesCount; ///< Played on this device; never below `gamesCount`

    // What the player holds
    PlayerValue<int> coins; ///< Change it through `Currency`.
    PlayerValue<int> skips;
    PlayerValue<int> luckyCharmCount;
    PlayerValue<int> puzzleCount;
    PlayerValue<int> landsTicketsCount;

    // Purchases, gifts and offers. Times are Unix seconds.
    PlayerValue<int> hasPaid;
    PlayerValue<bool> noAds;
    PlayerValue<bool> skipsFree; ///< The free skips have been granted.
    PlayerValue<int> dailyBonusReceivedTS;
    PlayerValue<int> specialOfferState;
    PlayerValue<int> specialOfferStateFinishTS;
    PlayerValue<int> removeAdsState;
    PlayerValue<int> removeAdsStateFinishTS;

    // Housing
    PlayerValue<int> housingItemsCollected;
    PlayerValue<int> housingItemPartsCollected;
    PlayerValue<int> housingChestAwarded;

    // Gallery
    PlayerValue<int> galleryPicturesCompletedTotal;
    PlayerValue<IntList> picturesProgress; ///< The index of each map's current picture
    PlayerValue<IntList> picture1Progress; ///< The revealed pieces of that picture, 32 to a number
    PlayerValue<IntList> picture2Progress;
    PlayerValue<IntList> picture3Progress;
    PlayerValue<IntList> picture4Progress;

    PlayerValue<std::string> socialBlob; ///< The social network's profile as JSON; empty until the player logs in

private:
    UserData();

    int BestLevel() const;

    int mMapInd = 1;
    bool mInitialized = false;
};

}
