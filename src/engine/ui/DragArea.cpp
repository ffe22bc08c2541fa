#include "engine/ui/DragArea.h"

#include "engine/core/Errors.h"

#include <utility>

namespace Engine
{
namespace
{

constexpr double DRAG_THRESHOLD = 24;

}

DragArea::DragArea(QQuickItem* parent) : Component(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

void DragArea::OnWheel(double distance)
{
    OnDrag({0, distance});
}

bool DragArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    const auto position = [&] { return mapFromScene(static_cast<QSinglePointEvent*>(event)->scenePosition()); };
    if (event->type() == QEvent::MouseButtonPress)
        Press(position());
    else if (event->type() == QEvent::MouseMove && !child->keepMouseGrab())
    {
        Follow(position());
        if (_dragging)
        {
            auto* move = static_cast<QSinglePointEvent*>(event);
            move->setExclusiveGrabber(move->point(0), this);
            return true;
        }
    }
    else if (event->type() == QEvent::MouseButtonRelease)
        mouseUngrabEvent();
    return false;
}

void DragArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Press(event->position());
}

void DragArea::mouseMoveEvent(QMouseEvent* event)
{
    Follow(event->position());
}

void DragArea::mouseReleaseEvent(QMouseEvent*)
{
    mouseUngrabEvent();
}

void DragArea::mouseUngrabEvent()
{
    _lastPosition.reset();
    if (std::exchange(_dragging, false))
        RunGuarded([this] { OnDragEnd(); });
}

void DragArea::wheelEvent(QWheelEvent* event)
{
    event->accept();
    RunGuarded([&] { OnWheel(event->angleDelta().y()); });
}

void DragArea::Press(QPointF position)
{
    _lastPosition = position;
    RunGuarded([this] { OnPointerDown(); });
}

void DragArea::Follow(QPointF position)
{
    if (!_lastPosition)
        return;
    const QPointF delta = position - *_lastPosition;
    if (!_dragging && delta.manhattanLength() < DRAG_THRESHOLD)
        return;

    _lastPosition = position;
    if (!std::exchange(_dragging, true))
        RunGuarded([this] { OnDragBegin(); });
    RunGuarded([&] { OnDrag(delta); });
}

}
