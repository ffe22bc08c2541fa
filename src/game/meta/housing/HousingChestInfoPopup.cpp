/*
 * Fills the rows with fixed amounts, so a change to what `HousingChestRewardPopup` pays does not
 * show here.
 */
#include "game/meta/housing/HousingChestInfoPopup.h"

#include "game/round/rewards/RewardItemView.h"

namespace App
{

void HousingChestInfoPopup::OnFirstRun()
{
    mCoinsReward->SetValue(500);
    mKirkReward->SetValue(10);
    mBombReward->SetValue(10);
    mDynamiteReward->SetValue(10);
    mTorchReward->SetValue(3600);
}

}

#include "moc_HousingChestInfoPopup.cpp"
