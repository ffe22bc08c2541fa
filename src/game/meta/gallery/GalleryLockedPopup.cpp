#include "game/meta/gallery/GalleryLockedPopup.h"

#include "game/shell/config/AppConfig.h"

namespace App
{

int GalleryLockedPopup::GalleryLevel()
{
    return AppConfig::GetGalleryLevelValue();
}

}

#include "moc_GalleryLockedPopup.cpp"
