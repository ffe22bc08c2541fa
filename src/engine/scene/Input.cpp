/*
 * Gathers window events into a few globals, which the game then reads once a frame. Observe
 * records keys, presses and the pointer, and passes each event to FollowTouch, which keeps the
 * single touch. EndFrame must run after the frame's readers, as it clears what lasts one frame
 * only. Nothing is locked, so all of this belongs on one thread.
 */
#include "engine/scene/Input.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/platform/AnyPress.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Touch.h"

#include <QKeyEvent>
#include <QPointerEvent>
#include <QQuickItem>

#include <ranges>
#include <utility>

namespace Engine
{
namespace
{

bool backPressed = false;
bool pointerWentDown = false;
QPointF pointerPosition;
std::optional<Touch> touch;

bool IsBackKey(const QKeyEvent& key)
{
    // Auto-repeat is left out, so holding the key down counts as one press.
    return !key.isAutoRepeat() && (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back);
}

bool IsPress(const QEvent& event)
{
    const QEvent::Type type = event.type();
    return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::TouchBegin;
}

void FollowTouch(QEvent::Type type)
{
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin)
    {
        touch = Touch{.position = pointerPosition, .rawPosition = pointerPosition, .tapCount = 1};
    }
    else if (touch && (type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd || type == QEvent::TouchCancel))
    {
        // The touch is kept until EndFrame, so that even a tap shorter than a frame can be seen.
        touch->phase = TouchPhase::Ended;
    }
    else if (touch && touch->position != pointerPosition)
    {
        // Adds up the moves within a frame: x going from 10 to 13 to 18 adds 3 and 5, giving 8.
        touch->deltaPosition += pointerPosition - std::exchange(touch->position, pointerPosition);
        if (touch->phase == TouchPhase::Stationary)
            touch->phase = TouchPhase::Moved;
    }
}

void CollectAt(QQuickItem& item, QPointF position, std::vector<QQuickItem*>& items)
{
    // An item that clips hides its children outside it, so they are skipped. Without clipping,
    // children may stick out and are searched even when the point misses the item.
    const bool inside = item.contains(item.mapFromScene(position));
    if (!item.isVisible() || (item.clip() && !inside))
        return;

    // The last drawn child is visited first, and the item itself is added after its children,
    // which gives the order front to back.
    const auto children = ChildrenInDrawingOrder(item);
    for (QQuickItem* child : children | std::views::reverse)
        CollectAt(*child, position, items);
    if (inside)
        items.push_back(&item);
}

}

std::optional<Touch> CurrentTouch()
{
    if (touch)
        touch->deltaTime = Time::UnscaledDelta();
    return touch;
}

bool Input::BackPressed()
{
    return backPressed;
}

bool Input::TakeBack()
{
    return std::exchange(backPressed, false);
}

bool Input::PointerWentDown()
{
    return pointerWentDown;
}

QPointF Input::PointerPosition()
{
    return pointerPosition;
}

std::vector<QQuickItem*> Input::ItemsAt(QPointF position)
{
    std::vector<QQuickItem*> items;
    CollectAt(Stage::Current().Root(), position, items);
    return items;
}

std::vector<std::string> Input::NamesAt(QPointF position)
{
    std::vector<std::string> names;
    for (const QQuickItem* item : ItemsAt(position))
    {
        if (!item->objectName().isEmpty())
            names.push_back(item->objectName().toStdString());
    }
    return names;
}

void Input::Observe(const QEvent& event)
{
    switch (event.type())
    {
    case QEvent::KeyPress:
        if (IsBackKey(static_cast<const QKeyEvent&>(event)))
        {
            // Set before the event is raised, so that a handler can take the press with TakeBack.
            backPressed = true;
            RunGuarded([] { OnBack.Raise(); });
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: pointerWentDown = true; [[fallthrough]];
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        // Only the first finger counts. Releases do not come here, so they leave the last position
        // as it was.
        pointerPosition = static_cast<const QPointerEvent&>(event).points().first().position();
        break;
    default: break;
    }

    FollowTouch(event.type());
    if (IsPress(event))
        RunGuarded([] { Platform::OnAnyPress().Raise(); });
}

void Input::EndFrame()
{
    backPressed = false;
    pointerWentDown = false;
    // Readers have had their frame to see the end of the touch, so it can go. One still held
    // starts the next frame without movement.
    if (touch && touch->phase == TouchPhase::Ended)
        touch.reset();
    if (touch)
    {
        touch->phase = TouchPhase::Stationary;
        touch->deltaPosition = {};
    }
}

}
