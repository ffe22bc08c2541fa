#include "engine/scene/AnimationClock.h"

#include "engine/core/FrameLoop.h"

namespace Engine
{

AnimationClock::AnimationClock()
{
    install();
    FrameLoop::On(Phase::LateUpdate).Add(_scope, [this] {
        if (isRunning())
            advance();
    });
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
