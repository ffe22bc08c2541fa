/*
 * Turns ball numbers and levels, both counted from 1, into indices of one colour list.
 */
#include "game/round/level/BallColors.h"

#include "game/round/rules/CardState.h"
#include "game/shell/player/UserData.h"

#include <algorithm>

namespace App
{

QColor BallColors::GetColor(int number) const
{
    return ColorAt((number - 1) / NUMBERS_PER_COLUMN);
}

QColor BallColors::GetUserLevelColor(int level) const
{
    return ColorAt((level > 0 ? level : UserData::Instance().userLevel) - 1);
}

void BallColors::OnDestroyed()
{
    // A newer instance may have taken over, and it must stay registered.
    if (sInstance == this)
        sInstance = nullptr;
}

QColor BallColors::ColorAt(int index) const
{
    // Wraps around: with five colours, index 7 gives colour 2. Negative indices give the first.
    return mColors.isEmpty() ? QColor() : mColors[std::max(index, 0) % mColors.size()];
}

}

#include "moc_BallColors.cpp"
