#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace App
{

/// The player's switches for sound and music, and the game's sound effects. It gives every button its click and every
/// popup its sound. One instance lasts for the whole run; without it, the game is silent.
class AudioController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static bool SoundEnabled();
    static bool MusicEnabled();
    /// These store the choice only once the configuration has given the preference its first value.
    static void SetSoundEnabled(bool value);
    static void SetMusicEnabled(bool value);

    static void PauseMusic();
    static void UnpauseMusic();

    /// Plays one of the packaged effects, such as "Daub" or "Coin".
    static void PlaySound(std::string_view sound);
    static void PlayTap() { PlaySound("Tap"); }
    static void PlayCellsMatch() { PlaySound("CellsMatch"); }
    static void PlayClearRow() { PlaySound("ClearRow"); }
    static void PlayBombExplosion() { PlaySound("BombExplosion"); }
    static void PlayBoosterHint() { PlaySound("BoosterHint"); }
    static void PlayBoosterUndo() { PlaySound("BoosterUndo"); }
    static void PlayBoosterSwap() { PlaySound("BoosterSwap"); }
    static void PlayBoosterAdded() { PlaySound("BoosterAdded"); }
    static void PlayWin() { PlaySound("Win"); }
    static void PlayLose() { PlaySound("Lose"); }
    /// Achievements have no sound.
    static void PlayAchievement() {}

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroyed() override;

private:
    static Engine::Task<> RestoreSwitches();

    static inline AudioController* mInstance = nullptr;

    bool mSoundEnabled = true;
    bool mMusicEnabled = false;
};

}
