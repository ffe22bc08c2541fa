/*
 * Plays the cover's exit as one chain of tweens lasting 0.95 s.
 */
#include "game/meta/puzzle/PieceRemover.h"

#include "engine/ui/Tween.h"

namespace App
{

using namespace Engine;

void PieceRemover::FlyOff()
{
    // Set before the animation starts, so that IsCovering() is false at once and a flying cover
    // cannot be opened twice.
    mFlown = true;
    setEnabled(false);
    setZ(1);

    const Tween jump = Tween::Scale(this, 1.2, 0.2f).With(Tween::Move(this, position() - QPointF(0, 50), 0.2f));
    const Tween fall = Tween::Rotate(this, 45, 0.65f).With(Tween::Move(this, position() + QPointF(0, 1200), 0.65f));
    Tween::Scale(this, 0.8, 0.1f)
        .Then(jump.Eased(Ease::InOutQuad))
        .Then(fall.Eased(Ease::InQuad))
        .OnComplete([this] { setVisible(false); })
        .Play(mFlight);
}

}

#include "moc_PieceRemover.cpp"
