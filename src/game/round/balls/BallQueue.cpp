/*
 * Slides a row of numbered balls along as each new one arrives, and reports a counter and a gauge
 * to QML through signals. AddBall puts the new item at the front of mBalls, then MoveOlderBalls
 * sends the rest to the places their indices give, so the deque's order is the row's order.
 */
#include "game/round/balls/BallQueue.h"

#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"

#include <QPointer>

namespace App
{

using namespace Engine;

namespace
{

constexpr std::size_t BALLS_QUEUE_ITEMS_COUNT = 5;
constexpr float ROLL_DURATION = 1;

}

void BallQueue::Clear()
{
    mBalls.clear();
    // Goes through the container's children, not mBalls, because a ball that is still shrinking
    // away has already left the deque.
    for (QQuickItem* ball : mBallsContainer->childItems())
        Destroy(ball);
}

void BallQueue::Reset(int ballsLeft)
{
    SetBallsLeft(ballsLeft);
    SetNextBallTime(1);
    BallsBGClover->setVisible(false);
}

void BallQueue::AddBall(int number)
{
    QQuickItem* ball = Instantiate("BingoBall", mBallsContainer, {{"number", number}, {"scale", 0}});
    SetStagePosition(*ball, StagePosition(*mCradle));
    // A steep start lets the number be read almost at once.
    const Tween appear = Tween::Scale(ball, 1.2, 0.7f).Eased(Ease::OutQuart).Then(Tween::Scale(ball, 1, 0.3f));
    mBalls.push_front({ball, appear.Play(GetScope())});
    MoveOlderBalls();
}

void BallQueue::MoveOlderBalls()
{
    for (std::size_t place = 1; place < mBalls.size(); ++place)
    {
        auto& [item, motion] = mBalls[place];
        // The ball may still be appearing or rolling from the call before, and two tweens would
        // pull its scale or position different ways.
        motion.Kill();
        const QPointF position(mBallsQueueItemSize * static_cast<double>(place), 0);
        const Tween roll =
            place < BALLS_QUEUE_ITEMS_COUNT
                ? Tween::MoveInLayout(item, position, ROLL_DURATION)
                      .With(Tween::Scale(item, mOlderBallScale, ROLL_DURATION))
                : Tween::Scale(item, 0, ROLL_DURATION).OnComplete([gone = QPointer(item)] { Destroy(gone); });
        motion = roll.Eased(Ease::OutQuart).Play(GetScope());
    }
    // With a sixth ball, place 5 has just begun to shrink. Only its entry goes here; the item
    // stays until its tween ends.
    if (mBalls.size() > BALLS_QUEUE_ITEMS_COUNT)
        mBalls.pop_back();
}

void BallQueue::SetBallsLeft(int ballsLeft)
{
    mBallsLeft = ballsLeft;
    emit ballsLeftChanged();
}

void BallQueue::SetNextBallTime(double fraction)
{
    mNextBallTime = fraction;
    emit nextBallTimeChanged();
}

}

#include "moc_BallQueue.cpp"
