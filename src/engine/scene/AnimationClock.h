#pragma once

#include "engine/core/Scope.h"

#include <QAnimationDriver>

namespace Engine
{

/// Runs QML's own animations from the frame loop, on real time. They then move in the same frames as everything else,
/// and follow a stepped clock.
class AnimationClock : public QAnimationDriver
{
public:
    AnimationClock();

    qint64 elapsed() const override;

protected:
    void start() override;

private:
    Seconds _startedAt{};
    Scope _scope;
};

}
