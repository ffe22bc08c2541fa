#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine
{

/// A component that can be dragged across, also when the finger comes down on a button inside it: the button then
/// loses its press. Distances are in the component's own units, y down.
class DragArea : public Engine::Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit DragArea(QQuickItem* parent = nullptr);

    bool IsDragging() const { return _dragging; }

protected:
    virtual void OnPointerDown() {}
    virtual void OnDragBegin() {}
    /// The finger has moved by `delta` since the last call.
    virtual void OnDrag(QPointF delta) = 0;
    virtual void OnDragEnd() {}
    /// By default a turn of the mouse wheel is a short vertical drag.
    virtual void OnWheel(double distance);

private:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

    void Press(QPointF position);
    void Follow(QPointF position);

    std::optional<QPointF> _lastPosition;
    bool _dragging = false;
};

}
