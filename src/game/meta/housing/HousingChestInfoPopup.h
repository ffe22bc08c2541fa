/*
 * Declares a popup whose reward rows are handed in by QML as required properties and get their
 * amounts in `OnFirstRun`.
 */
#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

// Enough for the pointers below; the code that moc generates gets the full type through
// `Q_MOC_INCLUDE`.
class RewardItemView;

/// Lists what the mine's chest holds. Nothing opens it at present.
class HousingChestInfoPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/round/rewards/RewardItemView.h")
    Q_PROPERTY(App::RewardItemView* coinsReward MEMBER mCoinsReward REQUIRED)
    Q_PROPERTY(App::RewardItemView* kirkReward MEMBER mKirkReward REQUIRED)
    Q_PROPERTY(App::RewardItemView* bombReward MEMBER mBombReward REQUIRED)
    Q_PROPERTY(App::RewardItemView* dynamiteReward MEMBER mDynamiteReward REQUIRED)
    Q_PROPERTY(App::RewardItemView* torchReward MEMBER mTorchReward REQUIRED)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

protected:
    void OnFirstRun() override;

private:
    // The rows are null until QML sets them, and `OnFirstRun` uses them without a check.
    RewardItemView* mCoinsReward = nullptr;
    RewardItemView* mKirkReward = nullptr;
    RewardItemView* mBombReward = nullptr;
    RewardItemView* mDynamiteReward = nullptr;
    RewardItemView* mTorchReward = nullptr;
};

}
