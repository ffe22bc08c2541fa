#pragma once

#include "engine/core/Event.h"

#include <QPointF>

#include <string>
#include <vector>

class QEvent;
class QQuickItem;

namespace Engine
{

/// The back key and the one finger that the game knows. Controls get their presses from Qt; this is for code that
/// asks once a frame. Positions are in the window's pixels, from its top left corner.
class Input
{
public:
    /// Whether the back key went down since the last frame.
    static bool BackPressed();
    /// As `BackPressed`, and hides the press from everyone who asks after.
    static bool TakeBack();
    /// Raised as the key goes down, before any component asks. What covers the whole game takes the press here.
    static inline Event<> OnBack;

    /// Whether the finger came down since the last frame.
    static bool PointerWentDown();
    static QPointF PointerPosition();

    /// The visible items at a point, front to back.
    static std::vector<QQuickItem*> ItemsAt(QPointF position);
    /// The object names of those of them that have one.
    static std::vector<std::string> NamesAt(QPointF position);

private:
    friend class Stage;

    static void Observe(const QEvent& event);
    static void EndFrame();
};

}
