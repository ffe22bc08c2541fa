/*
 * Switches the skip button between offered and retired, and turns the remaining time into whole
 * seconds and a fraction.
 */
#include "game/round/widgets/SkipButton.h"

#include "game/shell/audio/AudioController.h"

#include <cmath>

namespace App
{

void SkipButton::Offer(bool glowing)
{
    mGlowing = glowing;
    mInteractable = true;
    emit changed();
    Show();
}

void SkipButton::Retire()
{
    mGlowing = false;
    mInteractable = false;
    emit changed();
}

void SkipButton::SetTimeLeft(float left, float total)
{
    constexpr int AUDIBLE_SECONDS = 5;

    const int seconds = static_cast<int>(std::ceil(left));
    // Going from 5.1 to 4.9 changes the seconds from 6 to 5 and sounds once; further calls within
    // that second are silent.
    if (std::exchange(mSeconds, seconds) != seconds && seconds <= AUDIBLE_SECONDS)
        AudioController::PlaySound("Countdown");
    mFraction = left / total;
    emit changed();
}

}

#include "moc_SkipButton.cpp"
