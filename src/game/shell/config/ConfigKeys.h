/*
 * Declares the remote settings that the game reads, each as a constant pairing a key string with a
 * result type and, for some, a fallback. A constant holds no setting: it is built at compile time,
 * and the lookup happens when it is called like a function. All reads share the one configuration
 * that `SetConfig` puts in place, so the same call can answer differently before and after it.
 * Keys without a constant are read by name through `GetConfigValue`, and settings that take more
 * than one plain read are ordinary functions at the end.
 */
#pragma once

#include "game/shell/config/ConfigKey.h"

namespace Corvana::Framework
{
// Only a pointer to it passes through this header, so the forward declaration is enough and users
// of the keys need not include its definition.
class Config;
}

namespace App
{

/// Which popup a tap on the queue of balls opens.
enum class BallsPanelMode
{
    Pause,
    Tutorial,
    Balls,
};

/// The game's remote keys, read through `AppConfig`: `AppConfig::GetTutorialEnabled()`. A key that names no fallback
/// falls back to false, 0 or empty, so the game's real tuning is the packaged "remote_config_defaults.json".
class ConfigKeys
{
public:
    /// The configuration that every key reads. While there is none, they give their fallbacks.
    static Corvana::Framework::Config* Config();
    // Belongs before any code that stores the result of a key. Results are handed out by value, so
    // a fallback that was read too early stays as it is when the configuration arrives.
    static void SetConfig(Corvana::Framework::Config* config);

    // Reads a key that has no constant of its own. Without a second argument `T` cannot be deduced
    // and has to be named, as in `GetConfigValue<std::string>("predefined_games")`, where an empty
    // result stands for a key that is not set. Name `T` for a text fallback too, since a bare
    // literal would deduce `const char*` instead of a string.
    template <typename T>
    static T GetConfigValue(const std::string& key, T defaultValue = T());

    // The round
    static constexpr ConfigListKey<float> GetBallsTimeoutsFirstArray{"balls_timeoutsFirst"};
    // A list, like the one before it, and under a key of its own. Without a configured value it is
    // empty, so check its size before indexing into it.
    static constexpr ConfigListKey<float> GetBallsTimeoutsArray{"balls_timeouts"};
    static constexpr ConfigKey<bool> GetTutorialEnabled{"tutorial"};
    static constexpr ConfigKey<bool> GetPredefinedGamesEnabled{"predefined_games_enabled"};
    // The string is what ties a constant to the configuration, and its spelling and case must
    // match there. The constant can be renamed freely, but a changed string no longer finds its
    // value and quietly yields the fallback.
    static constexpr ConfigKey<int> GetBallsAlgorithm{"balls_algorithm"};
    static constexpr ConfigKey<float> GetTutorialNumbersHighlight{"tutorial_numbersHighlight"};
    static constexpr ConfigKey<int> GetHintRoundLevel{"hint_round"};
    static constexpr ConfigKey<bool> GetNumbersPanelEnabled{"numbersPanelEnabled"};
    static constexpr ConfigKey<bool> GetNumbersPanelVisibility{"numbersPanelVisibility"};
    static constexpr ConfigKey<bool> GetFreeDaubersInCenter{"freeDaubersInCenter"};
    static constexpr ConfigKey<int> GetCountCoinsPerNumber{"coinsPerNumber"};

    // Sound and settings
    static constexpr ConfigKey<bool> GetDefaultSoundOn{"default_sound_on", true};
    // The fallback of true means that a missing configuration leaves this on. Most switches here
    // name none and are off in that case.
    static constexpr ConfigKey<bool> GetDefaultMusicOn{"default_music_on", true};
    static constexpr ConfigKey<bool> GetMusicOptionEnabled{"musicOption", true};
    static constexpr ConfigKey<bool> GetVoiceEnabled{"voiceOption"};
    static constexpr ConfigKey<int> GetVoiceType{"voiceType"};
    static constexpr ConfigKey<bool> GetOptionsBackButtonEnabled{"optionsBackButton"};

    // Ad breaks
    static constexpr ConfigKey<int> GetAdBreakMode{"ad_breakMode"};
    static constexpr ConfigKey<int> GetAdBreakRound{"ad_breakRound"};
    static constexpr ConfigKey<int> GetAdBreakRepeat{"ad_breakRepeat"};
    static constexpr ConfigKey<int> GetAdBreakProgressMin{"ad_breakProgressMin"};
    static constexpr ConfigKey<int> GetAdBreakProgressMax{"ad_breakProgressMax"};
    static constexpr ConfigKey<int> GetAdBreakBingo{"ad_breakBingo"};
    // This and the minimum below fall back separately, to 5 and 2. A configuration that gives only
    // a minimum of 6 would leave the maximum at 5, so set the two together to keep them in order.
    static constexpr ConfigKey<int> GetAdBreakDelayMax{"ad_breakDelayMax", 5};
    static constexpr ConfigKey<int> GetAdBreakDelayMin{"ad_breakDelayMin", 2};
    static constexpr ConfigKey<int> GetAdBreakRewardCoins{"ad_breakRewardCoins"};
    static constexpr ConfigKey<int> GetAdBreakRewardKeys{"ad_breakRewardKeys"};
    static constexpr ConfigKey<int> GetAdBreakRewardTickets{"ad_breakRewardTickets"};

    // Ads
    static constexpr ConfigKey<bool> GetAdOnAppUnpauseConditionEnabled{"ad_unpause_condition"};
    static constexpr ConfigKey<bool> GetAdMuted{"ad_muted"};
    static constexpr ConfigKey<bool> GetAdRewardEnabled{"ad_getRewards"};
    static constexpr ConfigKey<bool> GetAdFreeRewards{"ad_freeRewards"};
    // Falls back to 1, where the neighbouring keys give false, so a reader sees 0 only if the
    // configuration says so.
    static constexpr ConfigKey<int> GetAdRoundForInters{"ad_roundForInters", 1};

    // The special offer
    static constexpr ConfigKey<bool> GetSpecialOfferEnabled{"offerEnabled"};
    static constexpr ConfigKey<int> GetSpecialOfferRewardCoins{"offerRewardCoins"};
    // The key says lucky charms where the constant says clovers. Search the configuration for the
    // string, not for the constant's name.
    static constexpr ConfigKey<int> GetSpecialOfferRewardClovers{"offerRewardLuckyCharms"};
    static constexpr ConfigKey<int> GetSpecialOfferDiscount{"offerDiscount"};
    static constexpr ConfigKey<int> GetSpecialOfferLevel{"offerLevel"};
    static constexpr ConfigKey<int> GetSpecialOfferTime{"offerTime"};
    static constexpr ConfigKey<int> GetSpecialOfferDuration{"offerDuration"};
    static constexpr ConfigKey<int> GetSpecialOfferCooldown{"offerCooldown"};
    static constexpr ConfigKey<int> GetSpecialOfferWindowTimeout{"offerWindowTimeout"};

    // Skips, and the offer that removes ads
    static constexpr ConfigKey<bool> GetVipSubscriptionAvailable{"vip_subscription"};
    static constexpr ConfigKey<bool> GetSkipsEnabled{"skipsEnabled"};
    static constexpr ConfigKey<int> GetSkipsFreeAfterRound{"skipsFreeAfterRound"};
    static constexpr ConfigKey<int> GetSkipsFreeCount{"skipsFreeCount"};
    static constexpr ConfigKey<bool> GetSkipsOfferEnabled{"skipsOfferEnabled"};
    static constexpr ConfigKey<int> GetSkipsOfferAfterRound{"skipsOfferAfterRound"};
    static constexpr ConfigKey<int> GetSkipsOfferDuration{"skipsOfferDuration"};
    static constexpr ConfigKey<int> GetSkipsOfferCooldown{"skipsOfferCooldown"};
    static constexpr ConfigKey<int> GetSkipsOfferWindowTimeout{"skipsOfferWindowTimeout"};

    // Gallery
    static constexpr ConfigKey<bool> GetGalleryEnabledValue{"galleryEnabled"};
    static constexpr ConfigKey<int> GetGalleryLevelValue{"galleryLevel"};
    static constexpr ConfigKey<int> GetGalleryPuzzlesPerRoundValue{"galleryPuzzlesPerRound"};
    // A list, unlike the single numbers around it, so it must be configured as one and can come
    // back empty.
    static constexpr ConfigListKey<int> GetGalleryPuzzlesPerImageValue{"galleryPuzzlesPerImage"};
    static constexpr ConfigKey<int> GetGalleryImagesPerMapValue{"galleryImagesPerMap"};
    static constexpr ConfigListKey<std::string> GetGalleryImagesUrlsValue{"galleryImagesUrls"};

    // Housing
    static constexpr ConfigKey<int> GetHousingLevel{"mineLevel"};
    // The housing keys begin with "mine" in the configuration, and the constants do not show it.
    static constexpr ConfigKey<int> GetHousingChestCollectionCoinsAmount{"mineChestCollectionCoins"};
    static constexpr ConfigKey<float> GetCollectionItemProbability{"collectionItemProb"};
    // Stored apart from the single probability above: setting one key does not change the other.
    static constexpr ConfigListKey<float> GetCollectionItemProbabilityArray{"collectionItemProbArray"};
    // One string, although its key is a plural, and empty when nothing is configured.
    static constexpr ConfigKey<std::string> GetBundlesPath{"bundlesUrls"};

    // Maps and lands
    static constexpr ConfigKey<bool> GetSwitchButtonEnabled{"switchButtonEnabled"};
    static constexpr ConfigKey<bool> GetLandsEnabled{"landsEnabled"};
    static constexpr ConfigKey<int> GetLandsTicketsTotal{"landsTicketsTotal"};
    static constexpr ConfigKey<int> GetLandsTicketsPerCard{"landsTicketsPerCard"};
    static constexpr ConfigKey<int> GetLandsAdditionalBalls{"landsAdditionalBalls"};

    // Daubers
    static constexpr ConfigKey<bool> GetDaubsEnabled{"daubsEnabled"};
    // A number between two switches, so compare it as an int.
    static constexpr ConfigKey<int> GetDaubsCustom{"daubsCustom"};
    static constexpr ConfigKey<bool> GetDaubsCollection{"daubsCollection"};

    // Wheel and lucky charms
    static constexpr ConfigKey<bool> GetFortuneWheelEnabled{"fortuneWheelEnabled"};
    static constexpr ConfigKey<int> GetFortuneWheelRewardedCount{"fortuneWheelRewardedCount"};
    static constexpr ConfigKey<bool> GetLuckyCharmEnabled{"luckyCharmEnabled"};
    static constexpr ConfigKey<int> GetLuckyCharmCountOnStart{"luckyCharmCountOnStart"};
    static constexpr ConfigKey<float> GetLuckyCharmValue{"luckyCharmValue"};

    // Backend and analytics
    static constexpr ConfigKey<bool> GetVessraTablesUpdateEnabled{"vessra_tables_update_enabled"};
    static constexpr ConfigKey<bool> GetProductAnalyticsEnabled{"use_product_analytics"};

    // Keys that need more than a read
    static bool GetSocialButtonEnabled();
    // A function of its own, distinct from the constant `GetAdOnAppUnpauseConditionEnabled`, which
    // reads "ad_unpause_condition" alone. Calls to both look alike, but only the constants can be
    // passed around as key objects.
    static bool GetAdOnAppUnpauseEnabled();
    static bool GetNotificationsD0Enabled();
    // Gives an enum instead of a raw setting, so callers can switch over the modes without knowing
    // how they are configured.
    static BallsPanelMode GetBallsPanelMode();
};

}
