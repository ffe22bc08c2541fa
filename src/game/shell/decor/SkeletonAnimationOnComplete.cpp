/*
 * Looks up the start marker on the first run. At each completion it restarts the timeline if asked
 * to, then shows one list of items and hides the other. An item in both lists ends up hidden,
 * because hiding comes last.
 */
#include "game/shell/decor/SkeletonAnimationOnComplete.h"

namespace App
{

namespace
{

void SetAllVisible(const QList<QQuickItem*>& items, bool visible)
{
    for (QQuickItem* item : items)
    {
        if (item)
            item->setVisible(visible);
    }
}

}

void SkeletonAnimationOnComplete::OnFirstRun()
{
    if (!mSkeletonAnimation)
        return;
    mStartTime = mSkeletonAnimation->MarkerTime(mSkeletonAnimation->AutoPlay, mStartEventName).value_or(0);
    mSkeletonAnimation->OnCompleted.Add(this, &SkeletonAnimationOnComplete::OnComplete);
}

void SkeletonAnimationOnComplete::OnComplete(const std::string&)
{
    if (mResetAnimation)
        mSkeletonAnimation->PlayFrom(mStartTime);
    SetAllVisible(mActivateObjects, true);
    SetAllVisible(mDeactivateObjects, false);
}

}

#include "moc_SkeletonAnimationOnComplete.cpp"
