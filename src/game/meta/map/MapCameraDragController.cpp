/*
 * Keeps one number, the middle of the view in map units, and moves it by drag, wheel, glide or
 * tween, passing each move through `CheckBounds`, which clamps it and reports the change.
 * `OnFrame` measures the speed of a drag, and after `OnDragEnd` it spends that speed as a glide.
 */
#include "game/meta/map/MapCameraDragController.h"

#include "engine/core/Time.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace App
{

namespace
{

constexpr double RESTING_VELOCITY = 0.2;
constexpr float SCROLL_SECONDS = 0.5f;
constexpr double SQUAREST_SCREEN = 4.0 / 3;

}

void MapCameraDragController::SetContent(QQuickItem* content)
{
    mContent = content;
    CheckBounds(mCentre);
}

double MapCameraDragController::Zoom() const
{
    return width() > 0 ? width() / Stage::DESIGN_SIZE.width() : 1;
}

void MapCameraDragController::ScrollToPosition(double target, bool withTween, Mode mode)
{
    Stop();
    // The view's middle goes above the target, so the target ends up below it. At 16:9 `tallness`
    // is 16/9 / (4/3) - 1 = 0.33, which gives the current level 110 + 25 = 135 units.
    const double position = target - Headroom(mode);
    if (withTween)
        mScroll = Tween::Value(mCentre, position, SCROLL_SECONDS, [this](float y) { CheckBounds(y); }).Play(GetScope());
    else
        CheckBounds(position);
}

double MapCameraDragController::Headroom(Mode mode) const
{
    const double tallness = std::max(ViewHeight() / Stage::DESIGN_SIZE.width() / SQUAREST_SCREEN, 1.0) - 1;
    if (mode == Mode::CurrentLevel)
        return 110 + 75 * tallness;
    return mode == Mode::PreviousLevel ? 230 + 315 * tallness : 0;
}

bool MapCameraDragController::CheckBounds(double position)
{
    // The bottom edge wins when the content is shorter than the screen.
    const double half = ViewHeight() / 2;
    // With content 3000 high and a view of 1000, the middle stays within 500 to 2500.
    mCentre = mContent ? std::min(std::max(position, half), mContent->height() - half) : position;
    emit viewChanged();
    return mCentre != position;
}

void MapCameraDragController::Stop()
{
    mScroll.Kill();
    mDecelerating = false;
    mVelocity = 0;
}

void MapCameraDragController::OnFrame()
{
    if (IsDragging())
        mVelocity = mCentre - mCentreLastFrame;
    else if (mDecelerating && std::abs(mVelocity) > RESTING_VELOCITY)
    {
        // The floor of 0 keeps a very long frame from turning the glide round.
        mVelocity *= std::max(0.0f, 1 - DecelerationRate * Time::Delta());
        // Reaching an end of the map ends the glide.
        mDecelerating = !CheckBounds(mCentre + mVelocity);
    }
    else
        mDecelerating = false;
    mCentreLastFrame = mCentre;
}

void MapCameraDragController::OnPointerDown()
{
    Stop();
}

void MapCameraDragController::OnDrag(QPointF delta)
{
    // Dragging down moves the view up. Screen distance becomes map units: at a zoom of 0.5, 10
    // pixels are 20 units.
    CheckBounds(mCentre - delta.y() / Zoom());
}

void MapCameraDragController::OnDragEnd()
{
    mDecelerating = DecelerationRate > 0;
}

void MapCameraDragController::OnWheel(double distance)
{
    Stop();
    OnDrag({0, distance});
}

void MapCameraDragController::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    DragArea::geometryChange(geometry, previous);
    // A new size changes both the zoom and the visible height, so the old middle may now be out of
    // bounds.
    CheckBounds(mCentre);
}

}

#include "moc_MapCameraDragController.cpp"
