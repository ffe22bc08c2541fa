/*
 * Keeps a value within a range and lets a press or drag set it by its horizontal position. A drag
 * that changes the value emits `changed`, then raises `OnMoved`, then emits `moved`.
 */
#include "engine/ui/Bar.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine
{

void Bar::SetRange(double minimum, double maximum)
{
    _minimum = minimum;
    _maximum = maximum;
    emit changed();
}

double Bar::Value() const
{
    // Clamped on reading only: 15 in a range to 10 reads as 10, and as 15 once the range reaches
    // 20.
    return std::max(_minimum, std::min(_value, _maximum));
}

void Bar::SetValue(double value)
{
    if (std::exchange(_value, value) != value)
        emit changed();
}

double Bar::Fraction() const
{
    // An empty range gives 0 instead of dividing by zero.
    return _maximum > _minimum ? (Value() - _minimum) / (_maximum - _minimum) : 0;
}

void Bar::SetInteractable(bool interactable)
{
    setAcceptedMouseButtons(interactable ? Qt::LeftButton : Qt::NoButton);
    setKeepMouseGrab(interactable);
    emit interactableChanged();
}

void Bar::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void Bar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const double exact = std::lerp(_minimum, _maximum, std::clamp(event->position().x() / width(), 0.0, 1.0));
    const double value = _wholeNumbers ? std::round(exact) : exact;
    if (value == Value())
        return;
    SetValue(value);
    RunGuarded([&] { OnMoved.Raise(value); });
    emit moved(value);
}

}
