#pragma once

#include "engine/ui/TimelinePlayer.h"

namespace App
{

/// What a timeline's markers can do to the item that this component lies in.
class AnimationEventActions : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TimelinePlayer* animator MEMBER mAnimator)

public:
    using Component::Component;

    Q_INVOKABLE void SendEvent(const QString& eventName);
    Q_INVOKABLE void DisableAnimator();
    Q_INVOKABLE void DisableObject();
    Q_INVOKABLE void DestroyObject();

    /// Carries the names given to `SendEvent`.
    static inline Engine::Event<std::string> OnGameEvent;

private:
    Engine::TimelinePlayer* mAnimator = nullptr;
};

}
