/*
 * Restarts the animator's current timeline at a random point whenever the component is enabled,
 * but only if it is already playing.
 */
#include "game/shell/decor/MicroAnimationRandomizer.h"

#include "engine/core/Random.h"

namespace App
{

void MicroAnimationRandomizer::OnEnabled()
{
    if (mAnimator && mAnimator->IsPlaying())
        mAnimator->Play(mAnimator->Current(), Engine::Random::Incidental().Value());
}

}

#include "moc_MicroAnimationRandomizer.cpp"
