#include "engine/ui/Button.h"

#include "engine/core/Errors.h"

#include <utility>

namespace Engine
{

Button::Button(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Button::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) == interactable)
        return;
    mouseUngrabEvent();
    emit interactableChanged();
}

void Button::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!_interactable)
        return;
    _held = true;
    SetPressed(true);
    RunGuarded([this] { OnPointerDown.Raise(); });
    emit pressedDown();
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    SetPressed(_held && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent*)
{
    const bool wasPressed = _pressed;
    mouseUngrabEvent();
    if (!wasPressed)
        return;
    RunGuarded([this] { OnAnyClick.Raise(*this); });
    RunGuarded([this] { OnClick.Raise(); });
    emit clicked();
}

void Button::mouseUngrabEvent()
{
    _held = false;
    SetPressed(false);
}

void Button::SetPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        emit pressedChanged();
}

}
