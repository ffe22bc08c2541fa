#include "game/shell/currency/BingoPointsWidget.h"

#include "game/round/level/UserLevelController.h"
#include "game/shell/player/UserData.h"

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
    const QString earned = QString::number(value - MinValue);
    return MaxValue <= 0 ? earned : earned + "/" + QString::number(MaxValue - MinValue);
}

}

#include "moc_BingoPointsWidget.cpp"
