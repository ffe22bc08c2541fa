/*
 * Takes the player's level, missing points and next reward once, when the popup is created.
 * `mLevel` must stay declared first, because the other two are computed from it. Points beyond the
 * next level count as 0 missing.
 */
#include "game/meta/menu/LevelUpInfoPopup.h"

#include "game/round/level/UserLevelController.h"
#include "game/shell/player/UserData.h"

#include <algorithm>

namespace App
{

LevelUpInfoPopup::LevelUpInfoPopup(QQuickItem* parent)
    : HideOnBackPressedPopup(parent), mLevel(UserData::Instance().userLevel),
      mMissingPoints(
          std::max(0, UserLevelController::GetLevelPoints(mLevel + 1) - UserData::Instance().GetBingoPoints())),
      mReward(UserLevelController::GetLevelFinishReward(mLevel + 1))
{
}

}

#include "moc_LevelUpInfoPopup.cpp"
