/*
 * Gives each preference entry a compile-time constant, so a mistyped name fails to build where a
 * mistyped literal would quietly address another entry. `PlayerPrefsHelper` inherits the struct,
 * which lets its own methods use the names bare and other code reach them through that class. The
 * constants carry no value type, so whoever writes an entry and whoever reads it must agree on int
 * or text.
 */
#pragma once

namespace App
{

/// The game's keys in `Engine::Preferences`, named through `PlayerPrefsHelper`. They hold ints unless noted. Saved
/// games rely on their spelling.
struct PreferenceKeys
{
    using Key = const char*;

    // Only the value 1 counts as approval, and `CheckAdsAllowed` refuses ads without it.
    static constexpr Key POLICY_APPROVED = "PolicyApproved";
    // The stored text differs from the constant's name. The constant can be renamed freely, but a
    // new text would leave the saved value behind under the old one.
    static constexpr Key HAS_PAYED = "payer";
    // `CheckAdsAllowed` does not read this key itself; it asks `UserData::noAds`.
    static constexpr Key NO_ADS = "NoAds";
    // Any value above 0 means active. The spelling inside the quotes is part of the key and has to
    // stay as it is.
    static constexpr Key SUBSCRIPTION_ACTIVE = "SubscribtionActive";
    // Written by `SaveSubscriptionRewardReceivedTime` and parsed as a 64-bit number by
    // `CheckSubscriptionRewardReady`, so reading it as an int entry would not match.
    static constexpr Key SUBSCRIPTION_REWARD_TS = "SubscribtionRewardTS"; ///< Unix seconds, as text

    // Settings
    static constexpr Key SOUND_ENABLED = "SoundEnabled";
    static constexpr Key MUSIC_ENABLED = "MusicEnabled";
    static constexpr Key VIBRO_ENABLED = "VibroEnabled";
    static constexpr Key GAME_SPEED = "GameSpeed";
    // Written through `PlayerPrefsHelper::SetVoiceType`, which saves at once.
    static constexpr Key VOICE_TYPE_SELECTED = "VoiceTypeSelected";
    static constexpr Key BALLS_PANEL_VISIBILITY = "BallsPanelVisibility";

    // Rounds
    static constexpr Key BOOSTER_SLOTS = "BoosterSlots"; ///< Text
    static constexpr Key CLOVER_IS_ACTIVE = "CloverIsActive";
    // Counts as active only at exactly 1. The swapped letters in the text belong to the key, so
    // correcting them would lose the stored state.
    static constexpr Key FIRST_GAME_CURRENTLY_ACTIVE = "FristGameCurrentlyActive";
    static constexpr Key AD_BREAK_INTERSTITIAL_DELAY = "AdBreakInterstitialDelay";

    // Tutorials
    static constexpr Key TUTORIAL_GAME_COMPLETED = "TutorialGameCompleted";
    static constexpr Key TUTORIAL_SLOTS_COMPLETED = "TutorialSlotsCompleted";
    static constexpr Key TUTORIAL_OPTIONS_COMPLETED = "TutorialOptionsCompleted";

    // Daily gifts
    static constexpr Key DAILY_BONUS_RECIEVED = "DayliBonusRecieved";
    static constexpr Key WHEEL_FREE_TRIES_USED = "WheelFreeTriesUsed";
    static constexpr Key WHEEL_REWARDED_TRIES_USED = "WheelRewardedTriesUsed";
    static constexpr Key OWED_PRIZES = "OwedPrizes"; ///< JSON; see `OwedPrize`

    // Effects that play once
    static constexpr Key HOUSING_FX_DONE = "HousingFxDone";
    static constexpr Key GALLERY_FX_DONE = "GalleryFxDone";
    static constexpr Key LANDS_BUTTON_FX_DONE = "LandsButtonFxDone";
    static constexpr Key LANDS_FX_DONE = "LandsFxDone";
    static constexpr Key DAUBERS_COLLECTION_FX_DONE = "DaubersCollectionFxDone";

    // The player's history
    static constexpr Key DAY = "day";                  ///< The day of registration is day 1.
    static constexpr Key INSTALL_DATE = "installDate"; ///< Text
    static constexpr Key FIRST_SESSION_STARTED_TIMESTAMP = "FirstSessionStartedTimestamp";

    // Reserved: nothing reads or writes these.
    static constexpr Key APP_ANALYTICS_DEBUG = "AppAnalyticsDebug";
    // Shares the spelling of the other subscription keys, which matters to anyone searching for
    // them by text.
    static constexpr Key SUBSCRIPTION_SHOWN = "SubscribtionShown";
    static constexpr Key STUTTERS_INFO = "StuttersInfo";
    static constexpr Key MINE_TUTORIAL_STEP = "MineTutorialStep";
    static constexpr Key MINE_TUTORIAL_TILETYPES_COUNTER = "MineTutorialTileTypesCounter";
    static constexpr Key IS_FIRST_SESSION = "IsFirstSession";
    static constexpr Key FIRST_SESSION_PAUSES = "FirstSessionPauses";
    static constexpr Key FIRST_SESSION_FOCUSES = "FirstSessionFocuses";
    static constexpr Key FIRST_SESSION_TIME = "FirstSessionTime";
    static constexpr Key FIRST_SESSION_EXCEPTION_COUNT = "FirstSessionExceptionCount";
    static constexpr Key FIRST_SESSION_LAST_EXCEPTION = "FirstSessionLastException";
    static constexpr Key FIRST_SESSION_LAST_PAUSE_FRAME = "FirstSessionLastPauseFrame";
    static constexpr Key FIRST_SESSION_LAST_UNFOCUS_FRAME = "FirstSessionLastUnfocusFrame";
    static constexpr Key FIRST_SESSION_LAST_RECORDED_FRAME = "FirstSessionLastRecordedFrame";
    static constexpr Key FIRST_SESSION_TAP_COUNT = "FirstSessionTapCount";
};

}
