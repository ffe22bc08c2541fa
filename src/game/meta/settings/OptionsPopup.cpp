/*
 * Shows the player's settings and applies each change at once. ReadSettings loads them when the
 * popup is created, partly by way of the same toggle handlers that the buttons use, so the stored
 * values also reach the audio controller. Every change ends in `changed`, which tells QML to read
 * the properties again. Only one popup stays alive, held in sInstance; a later one removes itself
 * on its first run.
 */
#include "game/meta/settings/OptionsPopup.h"

#include "engine/core/platform/Platform.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/menu/SocialLogin.h"
#include "game/meta/policy/LegalPages.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/audio/NumberSoundsController.h"
#include "game/shell/backend/Server.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/config/AppDataContainer.h"
#include "game/shell/popups/LanguagePopup.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"
#include "game/shell/purchases/IAPService.h"
#include "game/shell/services/Services.h"
#include "monetization/platform/social/SocialNetworkProvider.h"
#include "vessra/api/context/VessraApiContext.h"
#include "vessra/services/auth/AuthSubsystem.h"

#include <algorithm>

using namespace Engine;

namespace App
{

namespace
{

bool IsSwitchedOn(const char* key)
{
    // A switch that was never saved counts as on.
    return Preferences::GetInt(key, 1) == 1;
}

void AllowAdOnReturn(bool allow)
{
    // With the condition off in the configuration the trigger is left as it is, whatever the
    // caller asks.
    if (AppConfig::GetAdOnAppUnpauseConditionEnabled())
        Services::AdService()->Interstitial().SetTriggerOnAppUnpaused(allow);
}

}

void OptionsPopup::OnCreated()
{
    ReadSettings();
    // An empty locale makes RefreshLocale ask for the language now in use.
    Platform::Translations().OnLanguageChanged.Add(GetScope(), [this] { RefreshLocale({}); });
}

void OptionsPopup::OnFirstRun()
{
    // The first popup to run claims the place. Any other is hidden before it is destroyed, so that
    // it does not show in the meantime.
    if (!sInstance)
    {
        sInstance = this;
        return;
    }
    setVisible(false);
    Destroy(this);
}

void OptionsPopup::OnDestroyed()
{
    // A surplus popup is destroyed as well, and must not clear the pointer to the one that stays.
    if (sInstance == this)
        sInstance = nullptr;
}

void OptionsPopup::ReadSettings()
{
    mMusicOffered = AppConfig::GetMusicOptionEnabled();
    mVoiceOffered = AppConfig::GetVoiceEnabled();
    mBackButtonOffered = AppConfig::GetOptionsBackButtonEnabled();
    mSocialLoginOffered = SocialLogin::IsOffered();
    mRestoreOffered = Platform::Device().PlatformName == "iOS" && !AppDataContainer::Instance().IsChinaBuildIos;

    // Where music is not offered, its saved switch is neither read nor passed on.
    if (mMusicOffered)
        OnMusicToggle(IsSwitchedOn(PreferenceKeys::MUSIC_ENABLED));
    OnSoundToggle(IsSwitchedOn(PreferenceKeys::SOUND_ENABLED));
    OnVibroToggle(IsSwitchedOn(PreferenceKeys::VIBRO_ENABLED));
    // The voice comes from the running controller and not from the preferences; any type above 0
    // counts as low.
    mLowVoice = NumberSoundsController::Instance()->VoiceType() > 0;
    // A saved speed out of range is pulled to the nearest limit, so 0 becomes 1. SetGameSpeed
    // ignores such a value instead.
    mGameSpeed = std::clamp(Preferences::GetInt(PreferenceKeys::GAME_SPEED, DEFAULT_GAME_SPEED), 1, MAX_GAME_SPEED);

    // An ID of 0 is treated as no user, and the text then stays unset.
    if (auto* backend = Server::TryGetVessraContext(); backend && backend->Auth().UserID() != 0)
        mUserIdText = QString("ID: %1").arg(backend->Auth().UserID());
    mAppVersionText = QString::fromStdString(Platform::Device().ApplicationVersion);
    RefreshLocale({});
}

void OptionsPopup::RefreshLocale(const std::string& locale)
{
    mLocale = QString::fromStdString(locale.empty() ? Platform::Translations().Language() : locale);
    emit changed();
}

void OptionsPopup::OnSoundToggle(bool on)
{
    mSoundOn = on;
    // Sound and music go to AudioController, while the vibration switch is written to the
    // preferences right here.
    AudioController::SetSoundEnabled(on);
    emit changed();
}

void OptionsPopup::OnMusicToggle(bool on)
{
    mMusicOn = on;
    AudioController::SetMusicEnabled(on);
    emit changed();
}

void OptionsPopup::OnVibroToggle(bool on)
{
    mVibroOn = on;
    Preferences::SetInt(PreferenceKeys::VIBRO_ENABLED, on ? 1 : 0);
    emit changed();
}

void OptionsPopup::OnVoiceToggleOn(int voiceType)
{
    mLowVoice = voiceType > 0;
    // The choice is stored, applied to the running controller and reported to analytics, in that
    // order.
    PlayerPrefsHelper::SetVoiceType(voiceType);
    NumberSoundsController::Instance()->SetVoiceType(voiceType);
    Services::AnalyticsService()->SetUserProperty("voiceType", voiceType);
    emit changed();
}

void OptionsPopup::SetGameSpeed(int speed)
{
    // Checked before anything changes, so a rejected speed leaves the shown and the saved value
    // alone.
    if (speed < 1 || speed > MAX_GAME_SPEED)
        return;
    mGameSpeed = speed;
    Preferences::SetInt(PreferenceKeys::GAME_SPEED, speed);
    emit changed();
}

void OptionsPopup::OnLanguageButtonPressed()
{
    // Keeps a second press from stacking another language popup on the first.
    if (!LanguagePopup::IsShown())
        Popups::Show("LanguagePopup");
}

void OptionsPopup::OnPolicyButtonPressed()
{
    LegalPages::OpenPrivacyPolicy();
}

void OptionsPopup::OnTermsButtonPressed()
{
    LegalPages::OpenTerms();
}

void OptionsPopup::OnSocialLoginButtonPressed()
{
    // Comes before the login starts, since that can take the player out of the app, and the return
    // would count as a trigger for an ad. OnSocialLoginCompleted allows it again.
    AllowAdOnReturn(false);
    Corvana::Social::SocialNetworkProvider::Instance().Init(GetScope().Guard([this] { OnSocialLoginCompleted(); }),
                                                            nullptr);
}

void OptionsPopup::OnSocialLoginCompleted()
{
    // Once the login is done there is nothing left to offer, so the button goes.
    mSocialLoginOffered = false;
    emit changed();
    AllowAdOnReturn(true);
}

void OptionsPopup::OnRestorePurchasesButtonPressed()
{
    Services::IAPService()->RestorePurchases();
}

}

#include "moc_OptionsPopup.cpp"
