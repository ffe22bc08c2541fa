/*
 * Holds what a chest's view shows and plays its timelines, leaving all decisions to the popup.
 * Setters store values and emit changed(), while the open, hide and stop actions go through Play,
 * which also sets the button's visibility.
 */
#include "game/meta/chests/LockedChest.h"

#include "engine/scene/Geometry.h"
#include "engine/ui/TimelinePlayer.h"
#include "game/meta/chests/ChestPrizes.h"
#include "game/shell/audio/AudioController.h"

namespace App
{

QPointF LockedChest::PrizePosition() const
{
    // Computed at each call, so it gives the item's place at the moment of delivery.
    return Engine::StagePosition(*mPrizeItem);
}

void LockedChest::SetupOpenButton(RewardPrice price, int skipsCount)
{
    mPrice = price;
    mSkipsCount = skipsCount;
    emit changed();
}

void LockedChest::SetOpenButtonInteractable(bool interactable)
{
    mOpenButtonInteractable = interactable;
    emit changed();
}

void LockedChest::FillChestPrize(const ChestPrize& prize)
{
    // Icon and amount are set before Play, whose changed() announces them together with the hidden
    // button.
    mPrizeIcon = QString::fromStdString(prize.Icon());
    mRewardValueText = QString::number(prize.Amount());
    AudioController::PlaySound("Chest");
    Play("Open", false);
}

void LockedChest::ShowOpened()
{
    Play("Opened", false);
}

void LockedChest::Replace()
{
    // The one timeline that brings the open button back, ready for the next closed chest.
    Play("Hide", true);
}

void LockedChest::Stop()
{
    Play("Stop", false);
}

void LockedChest::Play(const QString& timeline, bool openButtonVisible)
{
    mAnimator->Play(timeline);
    mOpenButtonVisible = openButtonVisible;
    emit changed();
}

}

#include "moc_LockedChest.cpp"
