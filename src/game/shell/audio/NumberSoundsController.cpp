/*
 * Turns a called number into the path of a voice clip and plays it in the voice group, provided
 * that the sound switch of `AudioController` is on.
 */
#include "game/shell/audio/NumberSoundsController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "game/shell/audio/AudioController.h"

namespace App
{

namespace
{
constexpr int LAST_BALL = 75;
constexpr auto VOICE_GROUP = "Voice";
}

void NumberSoundsController::PlayNumberSound(int number) const
{
    const bool isBingo = number == BINGO_CALL;
    const bool isVoicedBall = number >= 1 && number <= LAST_BALL && mGameSpeedSupportsNumbersAudio;
    if (!AudioController::SoundEnabled() || !(isBingo || isVoicedBall))
        return;

    // With voice type 1, ball 42 plays "voice/low/42"; with 0, the bingo call plays
    // "voice/high/bingo".
    const std::string call = isBingo ? "bingo" : std::to_string(number);
    Engine::Audio::PlayOneShot(Engine::Format("voice/{0}/{1}", mVoiceType > 0 ? "low" : "high", call), VOICE_GROUP);
}

void NumberSoundsController::OnCreated()
{
    Engine::Scenes::KeepAcrossScenes(this);
    sInstance = this;
}

void NumberSoundsController::OnDestroyed()
{
    // A newer instance may have taken over the pointer, and must keep it when the older one goes.
    if (sInstance == this)
        sInstance = nullptr;
}

}

#include "moc_NumberSoundsController.cpp"
