/*
 * Runs one timed progress from 0 to 1 while the item is visible; Stop serves both as its natural
 * end and as an early halt, and makes it ready again.
 */
#include "game/round/cards/BingoAnimation.h"

#include "engine/scene/Geometry.h"
#include "engine/ui/Tween.h"

namespace App
{

using namespace Engine;

void BingoAnimation::Play(float speed)
{
    constexpr float DURATION = 1.7f;

    mReady = false;
    mProgress = 0;
    emit progressChanged();
    SetLayoutPosition(*this, {0, 0});
    setVisible(true);
    // A higher speed shortens the run: 2 gives 0.85 seconds.
    Tween::Property(this, "progress", 1, DURATION / speed)
        .Eased(Ease::Linear)
        .OnComplete([this] { Stop(); })
        .Play(mPlaying);
}

void BingoAnimation::Stop()
{
    mPlaying.Clear();
    setVisible(false);
    mReady = true;
}

}

#include "moc_BingoAnimation.cpp"
