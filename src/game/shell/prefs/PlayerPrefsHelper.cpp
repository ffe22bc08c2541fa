/*
 * Wraps the preference store with writes that survive a failed save and with yes-or-no checks on
 * stored values. `SetInt` and `SetString` change the store and then save; when saving fails, the
 * retry is queued on the component and runs once the popup starts to hide. The checks are static
 * and need no component, and the one for ads combines several of the others with the player's own
 * data.
 */
#include "game/shell/prefs/PlayerPrefsHelper.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Popups.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

#include <utility>

namespace App
{

using namespace Engine;

namespace
{

constexpr auto NO_SPACE_POPUP = "NoSpacePopup";
constexpr std::chrono::seconds SUBSCRIPTION_REWARD_PERIOD = 24h;

}

PlayerPrefsHelper* PlayerPrefsHelper::Instance()
{
    // Looked up on each call and not cached, so no pointer to a destroyed component is kept. If
    // there are several, the first one found is used.
    const auto found = FindComponents<PlayerPrefsHelper>();
    return found.empty() ? nullptr : found.front();
}

void PlayerPrefsHelper::OnCreated()
{
    Scenes::KeepAcrossScenes(this);
}

void PlayerPrefsHelper::SetInt(const std::string& key, int value)
{
    Preferences::SetInt(key, value);
    SaveOrAskForSpace();
}

void PlayerPrefsHelper::SetString(const std::string& key, const std::string& value)
{
    Preferences::SetString(key, value);
    SaveOrAskForSpace();
}

// The store keeps what it could not save, so a retry only saves. Writing the value again could undo a later write.
void PlayerPrefsHelper::SaveOrAskForSpace()
{
    if (Preferences::Save())
        return;
    // Without a component nobody is asked and no retry is queued; the value then waits in the
    // store for the next successful save.
    if (auto* helper = Instance())
        helper->CastNoSpacePopup(SaveOrAskForSpace);
}

void PlayerPrefsHelper::CastNoSpacePopup(std::function<void()> callback)
{
    // Queued before the popup is checked, so several failed writes share one popup and each still
    // gets its retry.
    mCallbacks.push_back(std::move(callback));
    if (mNoSpacePopup)
        return;

    if (auto* analytics = Services::AnalyticsService())
        analytics->TrackWindowShown(NO_SPACE_POPUP);
    mNoSpacePopup = Popups::Show(NO_SPACE_POPUP);
    if (mNoSpacePopup)
        mNoSpacePopup->OnHideStarted.Add(this, &PlayerPrefsHelper::CastAllCalbacks);
}

void PlayerPrefsHelper::CastAllCalbacks()
{
    // The list is taken out before it is run, because a retry that fails again appends to
    // `mCallbacks` and would otherwise invalidate the loop.
    for (const auto& callback : std::exchange(mCallbacks, {}))
        RunGuarded(callback);
}

void PlayerPrefsHelper::SetVoiceType(int voiceType)
{
    // Saves directly, so unlike `SetInt` a failed save here brings up no popup.
    Preferences::SetInt(VOICE_TYPE_SELECTED, voiceType);
    Preferences::Save();
}

bool PlayerPrefsHelper::CheckPolicyApproved()
{
    return Preferences::GetInt(POLICY_APPROVED) == 1;
}

bool PlayerPrefsHelper::CheckAdsAllowed()
{
    // With the tutorial switched off in the config, nobody has to complete it before ads may
    // appear.
    const bool pastTutorial = Preferences::GetInt(TUTORIAL_GAME_COMPLETED) > 0 || !AppConfig::GetTutorialEnabled();
    return CheckPolicyApproved() && pastTutorial && !UserData::Instance().noAds && !CheckSubscriptionActive();
}

bool PlayerPrefsHelper::CheckFirstGameCurrentlyActive()
{
    return Preferences::GetInt(FIRST_GAME_CURRENTLY_ACTIVE) == 1;
}

bool PlayerPrefsHelper::CheckSubscriptionActive()
{
    return Preferences::GetInt(SUBSCRIPTION_ACTIVE) > 0;
}

void PlayerPrefsHelper::SaveSubscriptionRewardReceivedTime()
{
    Preferences::SetString(SUBSCRIPTION_REWARD_TS, std::to_string(Time::UnixSeconds()));
}

bool PlayerPrefsHelper::CheckSubscriptionRewardReady()
{
    // Text that does not parse counts as 0, which means never received, so the reward is ready at
    // once for an active subscription.
    const std::int64_t received = ParseLong(Preferences::GetString(SUBSCRIPTION_REWARD_TS)).value_or(0);
    // The period is 86400 seconds. A reward taken at 1000000 is not ready at 1086399 and is ready
    // at 1086400. If the clock is set back, the difference turns negative and the wait grows
    // longer.
    return CheckSubscriptionActive() &&
           (received <= 0 || Time::UnixSeconds() - received >= SUBSCRIPTION_REWARD_PERIOD.count());
}

}

#include "moc_PlayerPrefsHelper.cpp"
