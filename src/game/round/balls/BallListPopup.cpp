/*
 * Fills the popup's lists from the draw order; prepending reverses both in step, so draws 5, 12,
 * 40 are listed as 40, 12, 5.
 */
#include "game/round/balls/BallListPopup.h"

#include "game/round/rules/CardState.h"

#include <algorithm>

namespace App
{

void BallListPopup::Init(int ballsCount, const Engine::OrderedMap<int, bool>& ballCompletePair)
{
    mBallsCount = std::clamp(ballsCount, 0, BALLS_COUNT);
    for (const auto& [number, complete] : ballCompletePair)
    {
        mNumbers.prepend(number);
        mChecks.prepend(complete);
    }
    emit changed();
}

}

#include "moc_BallListPopup.cpp"
