#include "game/shell/currency/BingoPointsWidget.h"

#include "game/round/level/UserLevelController.h"
#include "game/shell/player/UserData.h"

#include <algorithm>

namespace App
{

void BingoPointsWidget::InitByCurrentUserLevel()
{
    const int level = UserData::Instance().userLevel;
    MinValue = UserLevelController::GetLevelPoints(level);
    MaxValue = UserLevelController::GetLevelPoints(level + 1);
    emit rangeChanged();
    SetValueInstantly(Value() > MaxValue || Value() < MinValue ? MinValue : Value());
}

void BingoPointsWidget::OnCreated()
{
    InitByCurrentUserLevel();
}

QString BingoPointsWidget::TextFor(int value) const
{
    if (MaxValue <= 0)
        return QString::number(value - MinValue);
    // Points past the level's end count towards the next level, which only the level-up begins: until then this one
    // reads full, as its bar does.
    return QString::number(std::min(value, MaxValue) - MinValue) + "/" + QString::number(MaxValue - MinValue);
}

}

#include "moc_BingoPointsWidget.cpp"
