#pragma once

#include "engine/ui/View.h"

namespace Engine
{

/// A view that fills the screen, keeps presses from whatever lies behind it, and is destroyed once it has hidden.
/// The game's popups derive from it and are opened through `Popups`.
class Popup : public Engine::View
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Popup(QQuickItem* parent = nullptr);

    /// Shows it now, over all other popups.
    void Show(bool instantly = false) override;
    /// A popup that was never shown is simply destroyed, and leaves the queue.
    void Hide(bool instantly = false) override;

    /// Whether no other popup is over it. The back key is meant for that one.
    bool IsTopmost() const;

    /// Raised as any popup appears: for its sound.
    static inline Event<Popup&> OnAnyShow;

signals:
    /// A press that none of its controls took.
    void backdropPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override;
};

}
