#include "game/meta/gallery/GalleryButton.h"

#include "game/shell/audio/AudioController.h"

namespace App
{

void GalleryButton::SetState(bool enabled)
{
    mDisabledState = !enabled;
    emit changed();
}

void GalleryButton::PlayUnlockFx()
{
    AudioController::PlaySound("Reveal");
    mUnlockFx = true;
    emit changed();
}

void GalleryButton::OnDisabled()
{
    mUnlockFx = false;
    emit changed();
}

}

#include "moc_GalleryButton.cpp"
