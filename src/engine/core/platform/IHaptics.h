/*
 * Lets callers ask for a vibration by its kind, not its waveform.
 */
#pragma once

namespace Engine
{

enum class HapticPreset
{
    SoftImpact,
    MediumImpact,
    Success,
};

/// The device's vibration motor.
class IHaptics
{
public:
    virtual ~IHaptics() = default;

    virtual void Play(HapticPreset preset) = 0;
};

}
