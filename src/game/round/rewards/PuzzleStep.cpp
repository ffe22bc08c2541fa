/*
 * Checks that the player has puzzle pieces and that the gallery is enabled, available and not yet
 * completed for the selected map.
 */
#include "game/round/rewards/PuzzleStep.h"

#include "game/meta/gallery/GalleryProgress.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"

namespace App
{

bool IsPuzzleDue()
{
    const UserData& user = UserData::Instance();
    return user.puzzleCount > 0 && AppConfig::GetGalleryEnabledValue() && user.CheckGalleryAvailable() &&
           !GalleryProgress::IsMapCompleted(user.MapInd());
}

}
