#pragma once

#include <QPointF>

#include <optional>

namespace Engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
};

/// A finger in one frame. Positions are in the window's pixels, and the deltas run from the frame before.
struct Touch
{
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF position;
    /// Where the finger came down.
    QPointF rawPosition;
    QPointF deltaPosition;
    float deltaTime = 0;
    int tapCount = 0;
};

/// The one finger that the game knows, from the frame in which it comes down to that in which it lifts.
std::optional<Touch> CurrentTouch();

}
