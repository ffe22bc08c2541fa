/*
 * Keeps the button's lock and its two calls for attention, which end separately: the effect when
 * the button is disabled, the notifier when the player visits the house.
 */
#include "game/meta/menu/HousingButton.h"

#include "game/shell/audio/AudioController.h"

namespace App
{

void HousingButton::SetLocked(bool locked)
{
    mLocked = locked;
    emit changed();
}

void HousingButton::PlayUnlockEffect()
{
    mUnlockEffectShown = true;
    mNotifierShown = true;
    emit changed();
    AudioController::PlaySound("Reveal");
}

void HousingButton::MarkVisited()
{
    mNotifierShown = false;
    emit changed();
}

void HousingButton::OnDisabled()
{
    // Keeps the effect from showing again when the menu returns.
    mUnlockEffectShown = false;
    emit changed();
}

}

#include "moc_HousingButton.cpp"
