/*
 * Converts a level and a points total into a bar fraction and a text, both measured from the
 * points at which the level begins. SetValue stores the level's bounds, then either jumps to the
 * target or animates bar and text side by side in mMotion.
 */
#include "game/round/level/BingoPointsProgressController.h"

#include "engine/ui/Tween.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/player/UserData.h"

#include <algorithm>

namespace App
{

using Engine::Tween;

void BingoPointsProgressController::SetValue(int userLevel, int bingoPoints, float duration,
                                             std::function<void()> callback)
{
    if (!UserLevelController::TablesLoaded())
        return;

    if (userLevel <= 0)
    {
        auto& userData = UserData::Instance();
        userData.Refresh(false);
        userLevel = userData.userLevel;
        bingoPoints = userData.GetBingoPoints();
    }
    mHasValue = true;
    mLevel = userLevel;
    mStart = UserLevelController::GetLevelPoints(userLevel);
    mEnd = UserLevelController::GetLevelPoints(userLevel + 1);
    const auto withinLevel = [this](float points) { return std::max<float>(std::min<float>(points, mEnd), mStart); };
    const int target = std::max(std::min(bingoPoints, mEnd), mStart);

    // The earlier motion has to go first, or it would keep writing to the same bar and text.
    mMotion.Clear();
    if (duration <= 0)
    {
        ShowPoints(target);
        ShowText(target);
        if (callback)
            callback();
        return;
    }

    // The bar moves on from where it stands, pulled into the new bounds: at 180 points, a level
    // from 200 to 300 starts it at 200, which is empty. The text counts up from zero each time.
    ShowPoints(withinLevel(mPoints));
    ShowText(mStart);
    Tween::Value(mPoints, target, duration, [this](float points) { ShowPoints(points); })
        .With(Tween::Count(mStart, target, duration, [this](int points) { ShowText(points); }))
        .Play(mMotion);
    // A later value takes the bar over, but whoever waits for this one must still hear.
    if (callback)
        Tween::Wait(duration).OnComplete(std::move(callback)).Play(GetScope());
}

void BingoPointsProgressController::Refresh()
{
    SetValue(0, 0, 0.2f);
}

float BingoPointsProgressController::Fraction() const
{
    // A level without width would divide by zero, so it shows an empty bar.
    return mEnd > mStart ? (mPoints - mStart) / (mEnd - mStart) : 0;
}

void BingoPointsProgressController::ShowPoints(float points)
{
    mPoints = points;
    emit changed();
}

void BingoPointsProgressController::ShowText(int points)
{
    // With bounds 100 and 200, 150 points read "50/100".
    mText = QStringLiteral("%1/%2").arg(points - mStart).arg(mEnd - mStart);
    emit changed();
}

}

#include "moc_BingoPointsProgressController.cpp"
