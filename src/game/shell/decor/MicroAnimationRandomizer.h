#pragma once

#include "engine/ui/TimelinePlayer.h"

namespace App
{

/// Starts an idle animation at a random point, so that copies of it do not move in step. Declare it after the player.
class MicroAnimationRandomizer : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TimelinePlayer* animator MEMBER mAnimator)

public:
    using Component::Component;

protected:
    void OnEnabled() override;

private:
    Engine::TimelinePlayer* mAnimator = nullptr;
};

}
