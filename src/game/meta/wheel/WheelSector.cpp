/*
 * Turns a reward into the drawing name and plain count that its sector shows.
 */
#include "game/meta/wheel/WheelSector.h"

#include "game/meta/wheel/WheelReward.h"

namespace App
{

void WheelSector::Init(const WheelReward& reward)
{
    mIcon = QString::fromStdString(reward.Icon());
    mRewardValueText = QString::number(reward.count);
    emit changed();
}

}

#include "moc_WheelSector.cpp"
