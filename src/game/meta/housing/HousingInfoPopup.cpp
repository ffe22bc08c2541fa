/*
 * Looks up a room's picture by its index and passes it to QML; an index without an entry gives an
 * empty string.
 */
#include "game/meta/housing/HousingInfoPopup.h"

#include "game/shell/downloads/DownloadableAssetsContainer.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/services/Services.h"

namespace App
{

void HousingInfoPopup::ShowRoomInfo(int roomIndex)
{
    mRoomImage = Services::DownloadableAssetsService()->AssetsContainer().PopupImages.value(roomIndex);
    emit changed();
}

}

#include "moc_HousingInfoPopup.cpp"
