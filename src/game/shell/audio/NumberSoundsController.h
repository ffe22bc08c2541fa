#pragma once

#include "engine/scene/Component.h"

namespace App
{

/// The caller's voice: reads out each ball, and shouts "Bingo!". One instance lasts for the whole run.
class NumberSoundsController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int BINGO_CALL = 0;

    using Component::Component;

    static NumberSoundsController* Instance() { return sInstance; }

    /// Takes 1 to 75, or `BINGO_CALL`. Anything else is silent.
    void PlayNumberSound(int number) const;

    /// Above 0 for the low voice; otherwise the high one.
    int VoiceType() const { return mVoiceType; }
    void SetVoiceType(int voiceType) { mVoiceType = voiceType; }
    /// Whether balls come slowly enough to be read out. The bingo call sounds at any speed.
    void SetSpeedSupports(bool value) { mGameSpeedSupportsNumbersAudio = value; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline NumberSoundsController* sInstance = nullptr;

    int mVoiceType = 0;
    bool mGameSpeedSupportsNumbersAudio = true;
};

}
