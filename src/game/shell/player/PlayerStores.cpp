#include "game/shell/player/PlayerStores.h"

#include "framework/valuesync/SharedPrefsValueProviders.h"
#include "framework/valuesync/ValueResolution.h"
#include "framework/valuesync/ValueSyncer.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"

namespace App
{

using namespace Corvana::Framework;

namespace
{

template <typename T>
std::shared_ptr<IValueProvider<T>> DeviceStore(const std::string& name, T defaultValue)
{
    const std::string key = "Persistent_" + name;
    if constexpr (std::same_as<T, int>)
        return std::make_shared<SharedPrefsIntValueProvider>(key, defaultValue);
    else if constexpr (std::same_as<T, bool>)
        return std::make_shared<SharedPrefsBoolValueProvider>(key, defaultValue);
    else if constexpr (std::same_as<T, std::string>)
        return std::make_shared<SharedPrefsStringValueProvider>(key, defaultValue);
    else
        return std::make_shared<SharedPrefsIntListValueProvider>(key, defaultValue);
}

/// Whichever copy holds more wins.
template <typename T>
typename ValueSyncer<T>::Resolution AccountRule()
{
    if constexpr (std::same_as<T, int>)
        return ValueResolution::Max;
    else if constexpr (std::same_as<T, bool>)
        return ValueResolution::Or;
    else
        return ValueResolution::StringFirstNotEmpty;
}

}

template <typename T>
void PlayerStores::OnDevice(PlayerValue<T>& field, const std::string& name) const
{
    field.mSyncer = std::make_unique<ValueSyncer<T>>(ValueResolution::First);
    field.mSyncer->AddProvider(DeviceStore(name, T()));
}

template <typename T>
void PlayerStores::InAccount(PlayerValue<T>& field, const std::string& name, T deviceDefault) const
{
    field.mSyncer = std::make_unique<ValueSyncer<T>>(AccountRule<T>());
    field.mSyncer->AddProvider(DeviceStore(name, deviceDefault));
}

void PlayerStores::Bind(UserData& data) const
{
    InAccount(data.bingoPoints, "bingoPoints");
    InAccount(data.bingoPointsAlt, "bingoPointsAlt");
    InAccount(data.bingoPointsThree, "bingoPointsThree");
    InAccount(data.bingoPointsFour, "bingoPointsFour");
    InAccount(data.gamesCount, "gamesCount");
    InAccount(data.coins, "coins", UserData::START_COIN_COUNT);
    InAccount(data.skips, "skips", UserData::START_SKIPS_COUNT);
    InAccount(data.luckyCharmCount, "luckyCharmCount");
    InAccount(data.landsTicketsCount, "landsTicketsCount", 1);
    InAccount(data.hasPaid, PreferenceKeys::HAS_PAYED);
    InAccount(data.noAds, PreferenceKeys::NO_ADS);
    InAccount(data.skipsFree, "skipsFree");
    InAccount(data.dailyBonusReceivedTS, "dailyBonusReceivedTS");
    InAccount(data.housingItemsCollected, "mineItemsCollected");
    InAccount(data.housingItemPartsCollected, "mineItemPartsCollected");
    InAccount(data.housingChestAwarded, "housingChestAwarded");
    InAccount(data.socialBlob, "socialBlob");

    OnDevice(data.gamesFinished, "gamesFinished");
    OnDevice(data.totalGamesCount, "totalGamesCount");
    OnDevice(data.puzzleCount, "puzzleCount");
    OnDevice(data.specialOfferState, "specialOfferState");
    OnDevice(data.specialOfferStateFinishTS, "specialOfferStateFinishTS");
    OnDevice(data.removeAdsState, "removeAdsState");
    OnDevice(data.removeAdsStateFinishTS, "removeAdsStateFinishTS");
    OnDevice(data.galleryPicturesCompletedTotal, "galleryPicturesCompletedTotal");
    OnDevice(data.picturesProgress, "picturesProgress");
    OnDevice(data.picture1Progress, "picture1Progress");
    OnDevice(data.picture2Progress, "picture2Progress");
    OnDevice(data.picture3Progress, "picture3Progress");
    OnDevice(data.picture4Progress, "picture4Progress");
}

}
