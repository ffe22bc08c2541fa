/*
 * Hands out animations by variant, reusing an idle one and creating another only when every one of
 * that variant is still playing. The list therefore grows to the most that ever ran at once, and
 * nothing here removes from it.
 */
#include "game/round/cards/BingoAnimationPool.h"

#include "engine/scene/Objects.h"
#include "game/round/cards/BingoAnimation.h"

#include <algorithm>

namespace App
{

void BingoAnimationPool::PlayAnim(int ind, QQuickItem& root, float speed)
{
    const auto idle = std::ranges::find_if(
        mBingoAnims, [ind](const BingoAnimation* known) { return known->AnimInd() == ind && known->IsReady(); });
    BingoAnimation* animation = idle != mBingoAnims.end()
                                    ? *idle
                                    : mBingoAnims.emplace_back(Engine::Instantiate<BingoAnimation>(
                                          "BingoAnimationUi", this, {{"animInd", ind}}));
    animation->setParentItem(&root);
    // Play also clears the ready flag, so a second request for this variant meanwhile gets a
    // different animation.
    animation->Play(speed);
}

void BingoAnimationPool::ResetAnimations()
{
    for (BingoAnimation* animation : mBingoAnims)
    {
        animation->Stop();
        animation->setParentItem(this);
    }
}

}

#include "moc_BingoAnimationPool.cpp"
