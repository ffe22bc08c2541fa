/*
 * Looks up a marker's time once and, each time the timeline completes, plays on from there. A call
 * to Init before the first run takes precedence, because OnFirstRun then skips its default one.
 */
#include "game/shell/decor/SkeletonAnimationLoop.h"

namespace App
{

void SkeletonAnimationLoop::Init(const QString& animationName)
{
    // Leaves mInitialized false, so that OnFirstRun still tries.
    if (!mSkeletonAnimation)
        return;

    mInitialized = true;
    const QString& timeline = animationName.isEmpty() ? mSkeletonAnimation->AutoPlay : animationName;
    mLoopStartTime = mSkeletonAnimation->MarkerTime(timeline, LoopStartEventName);
    mSkeletonAnimation->OnCompleted.MoveToEnd(this, &SkeletonAnimationLoop::OnComplete);
}

void SkeletonAnimationLoop::OnFirstRun()
{
    if (!mInitialized)
        Init();
}

void SkeletonAnimationLoop::OnComplete(const std::string&)
{
    if (mLoopStartTime)
        mSkeletonAnimation->PlayFrom(*mLoopStartTime);
}

}

#include "moc_SkeletonAnimationLoop.cpp"
