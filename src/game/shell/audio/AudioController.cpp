/*
 * Keeps the sound and music switches in step with the stored preferences and the mixer. The
 * setters store the choice, then update the live instance and reach the mixer only when the value
 * really changes. Sound is read once at creation with a default of on; when the configuration is
 * ready, both switches are read again with its defaults. Effects are tested against the sound
 * switch as they are played, while music is a playlist that starts and stops with its own switch.
 */
#include "game/shell/audio/AudioController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Waits.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/prefs/PreferenceKeys.h"

#include <string>
#include <utility>

namespace App
{

using Engine::Audio;
using Engine::Preferences;

namespace
{

constexpr auto SOUND_KEY = PreferenceKeys::SOUND_ENABLED;
constexpr auto MUSIC_KEY = PreferenceKeys::MUSIC_ENABLED;
constexpr auto EFFECTS_GROUP = "UI_Volume";

bool ReadSwitch(const char* key, bool byDefault)
{
    return Preferences::GetInt(key, byDefault ? 1 : 0) == 1;
}

// An absent key is left absent, so that a missing value still means that no choice has been
// stored.
void StoreSwitch(const char* key, bool on)
{
    if (Preferences::HasKey(key))
        Preferences::SetInt(key, on ? 1 : 0);
}

}

bool AudioController::SoundEnabled()
{
    return mInstance && mInstance->mSoundEnabled;
}

bool AudioController::MusicEnabled()
{
    return mInstance && mInstance->mMusicEnabled;
}

void AudioController::SetSoundEnabled(bool value)
{
    StoreSwitch(SOUND_KEY, value);
    // The exchange stores the new value and yields the old one, so a repeated value does not reach
    // the mixer. The volume is in decibels: 0 is full volume, not silence.
    if (mInstance && std::exchange(mInstance->mSoundEnabled, value) != value)
        Audio::SetGroupVolume(EFFECTS_GROUP, value ? 0 : Audio::SILENT_DECIBELS);
}

void AudioController::SetMusicEnabled(bool value)
{
    StoreSwitch(MUSIC_KEY, value);
    if (!mInstance || std::exchange(mInstance->mMusicEnabled, value) == value)
        return;
    if (value)
        Audio::StartPlaylist("Music");
    else
        Audio::StopPlaylist();
}

void AudioController::PauseMusic()
{
    Audio::SetPlaylistPaused(true);
}

void AudioController::UnpauseMusic()
{
    Audio::SetPlaylistPaused(false);
}

void AudioController::PlaySound(std::string_view sound)
{
    if (SoundEnabled())
        Audio::PlayOneShot(std::string("effects/").append(sound), EFFECTS_GROUP);
}

void AudioController::OnCreated()
{
    // A second controller removes itself. Its `OnDestroyed` then finds another object in
    // `mInstance` and leaves the mixer alone.
    if (mInstance)
        return Engine::Destroy(this);

    // Set before the switch is read, because without an instance the setters change nothing but
    // the preference.
    mInstance = this;
    Engine::Scenes::KeepAcrossScenes(this);
    // Until the configuration is there, a player who has switched the sound off must not hear the first clicks.
    SetSoundEnabled(ReadSwitch(SOUND_KEY, true));
    Engine::Button::OnAnyClick.Add(GetScope(), [](Engine::Button&) { PlayTap(); });
    Engine::Popup::OnAnyShow.Add(GetScope(), [](Engine::Popup&) { PlaySound("Popup"); });
}

void AudioController::OnFirstRun()
{
    GetScope().Run(RestoreSwitches());
}

Engine::Task<> AudioController::RestoreSwitches()
{
    co_await Engine::WaitUntil(AppConfig::IsInitialized);
    SetSoundEnabled(ReadSwitch(SOUND_KEY, AppConfig::GetDefaultSoundOn()));
    SetMusicEnabled(ReadSwitch(MUSIC_KEY, AppConfig::GetDefaultMusicOn()));
}

void AudioController::OnApplicationFocus(bool focused)
{
    if (focused)
        UnpauseMusic();
    else
        PauseMusic();
}

void AudioController::OnDestroyed()
{
    if (mInstance != this)
        return;
    mInstance = nullptr;
    // The mixer outlives the controller, and a later one assumes that it starts as the switches' defaults leave it:
    // effects at full volume and no music.
    Audio::SetGroupVolume(EFFECTS_GROUP, 0);
    if (mMusicEnabled)
        Audio::StopPlaylist();
}

}

#include "moc_AudioController.cpp"
