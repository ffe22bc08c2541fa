#pragma once

#include "engine/core/Event.h"

#include <QQuickItem>

namespace Engine
{

/// The behaviour of a button, without looks. One that is not interactable still keeps presses from what is behind it.
class Button : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    /// A finger is on it now.
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    explicit Button(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }

    Event<> OnPointerDown;
    Event<> OnClick;
    /// Raised for a click on any button, before its own handlers: for the tap sound.
    static inline Event<Button&> OnAnyClick;

signals:
    void pressedDown();
    void clicked();
    void interactableChanged();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    /// Qt takes the rest of a quick second tap away from an item that ignores this.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void SetPressed(bool pressed);

    bool _interactable = true;
    bool _held = false;
    bool _pressed = false;
};

}
