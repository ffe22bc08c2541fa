#pragma once

#include <QPointF>

#include <string_view>

// Real touches and keys, delivered through the window. Each gesture steps the frames that it takes.

namespace Playtest
{

/// Taps the control at a path (see Eyes.h). Throws `Failure` if it is hidden, disabled or covered.
void Tap(std::string_view path);
/// Points are in the window's pixels.
void TapAt(QPointF point);

/// Drags from the middle of the item at a path, by `distance` design units, y down.
void Drag(std::string_view path, QPointF distance);
void DragBetween(QPointF from, QPointF to);

void PressBack();

}
