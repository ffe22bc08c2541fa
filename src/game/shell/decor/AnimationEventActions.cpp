/*
 * Lets timeline markers raise a named event or act on the parent item; the event is static, so its
 * listeners hear every instance.
 */
#include "game/shell/decor/AnimationEventActions.h"

#include "engine/scene/Objects.h"

namespace App
{

void AnimationEventActions::SendEvent(const QString& eventName)
{
    OnGameEvent.Raise(eventName.toStdString());
}

void AnimationEventActions::DisableAnimator()
{
    if (mAnimator)
        mAnimator->Stop();
}

void AnimationEventActions::DisableObject()
{
    parentItem()->setVisible(false);
}

void AnimationEventActions::DestroyObject()
{
    Engine::Destroy(parentItem());
}

}

#include "moc_AnimationEventActions.cpp"
