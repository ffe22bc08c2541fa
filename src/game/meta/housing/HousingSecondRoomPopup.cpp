/*
 * Supplies the popup's picture from the downloaded assets and plays a sound when the popup first
 * runs.
 */
#include "game/meta/housing/HousingSecondRoomPopup.h"

#include "game/shell/audio/AudioController.h"
#include "game/shell/downloads/DownloadableAssetsContainer.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/services/Services.h"

namespace App
{

QString HousingSecondRoomPopup::RoomImage()
{
    // Counting from zero, 1 is the second picture; `value` gives an empty string if there is no
    // such entry.
    return Services::DownloadableAssetsService()->AssetsContainer().PopupImages.value(1);
}

void HousingSecondRoomPopup::OnFirstRun()
{
    AudioController::PlaySound("LevelUp");
}

}

#include "moc_HousingSecondRoomPopup.cpp"
