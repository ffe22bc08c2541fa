/*
 * Holds what one chip on the path displays and tells QML when it changes. `SetLevel` decides
 * whether the chip is locked or current. For a level-up, `TakeBadgeFrom` and then `MoveBadgeHome`
 * carry the badge over from the chip before.
 */
#include "game/meta/map/MapLevelChip.h"

#include "game/meta/menu/MainMenuController.h"
#include "game/shell/events/EventController.h"

#include <utility>

using namespace Engine;

namespace App
{

void MapLevelChip::OnCreated()
{
    // Another account may earn other daubers, so the next `ShowPage` has to look them up again.
    EventController::AddListener(EventMessage::AccountChanged, this, &MapLevelChip::AccountChanged);
}

void MapLevelChip::SetLevel(int level, int userLevel)
{
    if (std::exchange(mLevel, level) != level)
    {
        mDauber.clear();
        DaubInitialized = false;
    }
    mLocked = userLevel < level;
    mCurrent = userLevel == level;
    emit changed();
}

void MapLevelChip::SetInfoText(const QString& text)
{
    if (std::exchange(mInfoText, text) != text)
        emit changed();
}

void MapLevelChip::SetDaub(const QString& sprite)
{
    mDauber = sprite;
    DaubInitialized = true;
    emit changed();
}

bool MapLevelChip::IsDauberOnRight() const
{
    // In mode 0 a chip in the left half has its dauber on the right: at x 300 on a map 1000 wide,
    // 300 < 500. Without a parent it goes left.
    return mPlacementMode == 1 || (mPlacementMode == 0 && parentItem() && x() < parentItem()->width() / 2);
}

void MapLevelChip::TakeBadgeFrom(MapLevelChip& previous)
{
    // The previous chip is redrawn for a player who is already at this chip's level, so it loses
    // the badge and stays unlocked.
    previous.SetLevel(previous.mLevel, mLevel);
    // Both chips need the same parent. From (100, 500) to (160, 420) the shift is (-60, 80), which
    // draws the badge over the old chip.
    SetBadgeShift(previous.position() - position());
    mCurrent = true;
    mInfoText.clear();
    emit changed();
}

Tween MapLevelChip::MoveBadgeHome(float seconds)
{
    // Runs from 1 to 0 as the share of the way still left, so the shift ends at exactly zero.
    return Tween::Value(1, 0, seconds, [this, start = mBadgeShift](float left) { SetBadgeShift(start * left); })
        .Eased(Ease::InOutQuad)
        .OnComplete([this] {
            // Unlocks the chip only if it is still the current one. If `SetLevel` has given it
            // another state during the walk, that state stands.
            mLocked = mLocked && !mCurrent;
            emit changed();
        });
}

void MapLevelChip::SetBadgeShift(QPointF shift)
{
    mBadgeShift = shift;
    emit badgeMoved();
}

void MapLevelChip::OnPressed()
{
    MainMenuController::Instance()->OnGameEvent("OnMapLevelChipClicked");
}

}

#include "moc_MapLevelChip.cpp"
