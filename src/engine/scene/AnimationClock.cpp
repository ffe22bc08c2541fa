#include "engine/scene/AnimationClock.h"

#include "engine/core/FrameLoop.h"

#include <QVariantAnimation>

namespace Engine
{

AnimationClock::AnimationClock()
{
    install();
    FrameLoop::On(Phase::LateUpdate).Add(_scope, [this] {
        if (isRunning())
            advance();
    });

    // While nothing runs but pauses, Qt stops its driver and times them by the system's clock. So something always
    // runs.
    auto* endless = new QVariantAnimation(this);
    endless->setLoopCount(-1);
    endless->start();
}

qint64 AnimationClock::elapsed() const
{
    return std::chrono::round<std::chrono::milliseconds>(Time::Real() - _startedAt).count();
}

void AnimationClock::start()
{
    _startedAt = Time::Real();
    QAnimationDriver::start();
}

}
