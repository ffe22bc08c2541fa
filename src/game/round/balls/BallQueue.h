#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Tween.h"

#include <deque>

namespace App
{

/// The latest balls, newest first, with the time until the next one and the number still to come.
class BallQueue : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The newest ball appears on `cradle`. The older ones line up to the right of `ballsContainer`'s middle.
    Q_PROPERTY(QQuickItem* cradle MEMBER mCradle REQUIRED)
    Q_PROPERTY(QQuickItem* ballsContainer MEMBER mBallsContainer REQUIRED)
    Q_PROPERTY(double ballsQueueItemSize MEMBER mBallsQueueItemSize)
    Q_PROPERTY(double olderBallScale MEMBER mOlderBallScale)
    Q_PROPERTY(QQuickItem* levelBallsLeftText MEMBER LevelBallsLeftText REQUIRED)
    Q_PROPERTY(QQuickItem* ballsBGClover MEMBER BallsBGClover REQUIRED)
    Q_PROPERTY(int ballsLeft MEMBER mBallsLeft NOTIFY ballsLeftChanged)
    /// Fills from 0 to 1.
    Q_PROPERTY(double nextBallTime MEMBER mNextBallTime NOTIFY nextBallTimeChanged)

public:
    using Component::Component;

    void Clear();
    void Reset(int ballsLeft);
    void AddBall(int number);
    void SetBallsLeft(int ballsLeft);
    void SetNextBallTime(double fraction);
    void ShowClover() { BallsBGClover->setVisible(true); }

    // Where boosters land.
    QQuickItem* LevelBallsLeftText = nullptr;
    QQuickItem* BallsBGClover = nullptr;

signals:
    void ballsLeftChanged();
    void nextBallTimeChanged();

private:
    struct Ball
    {
        QQuickItem* item;
        Engine::TweenHandle motion;
    };

    void MoveOlderBalls();

    std::deque<Ball> mBalls;
    QQuickItem* mCradle = nullptr;
    QQuickItem* mBallsContainer = nullptr;
    double mBallsQueueItemSize = 130;
    double mOlderBallScale = 1;
    int mBallsLeft = 0;
    double mNextBallTime = 1;
};

}
