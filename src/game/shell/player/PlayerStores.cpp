/*
 * Connects each field of the player's data to its stores. `Bind` is the table: the first group has
 * a copy in the account, the second lives on the device alone. Every field gets a device store,
 * and with an account the first group also gets the account's value and is settled at once.
 * Without an account the same table leaves all fields on the device, so it serves both login and
 * logout.
 */
#include "game/shell/player/PlayerStores.h"

#include "framework/valuesync/SharedPrefsValueProviders.h"
#include "framework/valuesync/ValueResolution.h"
#include "framework/valuesync/ValueSyncer.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "vessra/api/attributes/UserAttributes.h"
#include "vessra/services/attributes/VessraUserAttributeValueProvider.h"

namespace App
{

using namespace Corvana::Framework;
using Corvana::Vessra::Api::UserAttributes;

namespace
{

// Picks the store that fits `T`; the last branch is for `IntList`. The name is part of the stored
// key, "coins" becoming "Persistent_coins", so a changed name no longer finds the value saved
// under the old one.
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
    // With 120 on the device and 90 in the account, an int settles on 120. A bool that is true in
    // either copy stays true. The last branch is a rule for text, so an `IntList` can't go through
    // `InAccount`.
    if constexpr (std::same_as<T, int>)
        return ValueResolution::Max;
    else if constexpr (std::same_as<T, bool>)
        return ValueResolution::Or;
    else
        return ValueResolution::StringFirstNotEmpty;
}

}

// There is a single store here, so the rule has nothing to choose between. A field never saved
// starts as 0, false, empty text or an absent list.
template <typename T>
void PlayerStores::OnDevice(PlayerValue<T>& field, const std::string& name) const
{
    field.mSyncer = std::make_unique<ValueSyncer<T>>(ValueResolution::First);
    field.mSyncer->AddProvider(DeviceStore(name, T()));
}

// `deviceDefault` is the value of a device that has saved nothing yet. For `landsTicketsCount` it
// is 1, so against an account that holds 0 the larger value, 1, wins.
template <typename T, typename Attribute>
void PlayerStores::InAccount(PlayerValue<T>& field, const std::string& name, Attribute attribute, T deviceDefault) const
{
    field.mSyncer = std::make_unique<ValueSyncer<T>>(AccountRule<T>());
    field.mSyncer->AddProvider(DeviceStore(name, deviceDefault));
    if (!mAccount)
        return;

    // An attribute never sends its first value, so one that the account did not have is given its zero first.
    auto& accountValue = (mAccount->*attribute)();
    accountValue.SetValue(T(accountValue.GetValue()));
    field.mSyncer->AddProvider(std::make_shared<VessraUserAttributeValueProvider<T>>(accountValue));
    // Comes last, since both copies must be attached before they can be compared.
    field.mSyncer->SyncProviders();
}

// A new field of `UserData` needs a line here: its syncer is null until then, and reading or
// writing it would dereference that null.
void PlayerStores::Bind(UserData& data) const
{
    InAccount(data.bingoPoints, "bingoPoints", &UserAttributes::bingoPoints);
    InAccount(data.bingoPointsAlt, "bingoPointsAlt", &UserAttributes::bingoPointsAlt);
    InAccount(data.bingoPointsThree, "bingoPointsThree", &UserAttributes::bingoPointsThree);
    InAccount(data.bingoPointsFour, "bingoPointsFour", &UserAttributes::bingoPointsFour);
    InAccount(data.gamesCount, "gamesCount", &UserAttributes::gamesCount);
    InAccount(data.coins, "coins", &UserAttributes::coins, UserData::START_COIN_COUNT);
    InAccount(data.skips, "skips", &UserAttributes::skips, UserData::START_SKIPS_COUNT);
    InAccount(data.luckyCharmCount, "luckyCharmCount", &UserAttributes::luckyCharmCount);
    InAccount(data.landsTicketsCount, "landsTicketsCount", &UserAttributes::landsTicketsCount, 1);
    InAccount(data.hasPaid, PreferenceKeys::HAS_PAYED, &UserAttributes::payer);
    InAccount(data.noAds, PreferenceKeys::NO_ADS, &UserAttributes::NoAds);
    InAccount(data.skipsFree, "skipsFree", &UserAttributes::skipsFree);
    InAccount(data.dailyBonusReceivedTS, "dailyBonusReceivedTS", &UserAttributes::dailyBonusReceivedTS);
    // The stored names of the housing fields differ from the members' names. They must stay as
    // they are to find the values already saved.
    InAccount(data.housingItemsCollected, "mineItemsCollected", &UserAttributes::mineItemsCollected);
    InAccount(data.housingItemPartsCollected, "mineItemPartsCollected", &UserAttributes::mineItemPartsCollected);
    InAccount(data.housingChestAwarded, "housingChestAwarded", &UserAttributes::housingChestAwarded);
    InAccount(data.socialBlob, "socialBlob", &UserAttributes::socialBlob);

    // From here on nothing depends on the account: after a change of account on the same device,
    // these fields go on from the same values.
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
