/*
 * Tells what can be seen and tapped by asking the live item tree and the input's hit test.
 * FindVisible resolves a path of names to items, and ReachOf tests an item for visibility,
 * position and whatever else would take the press, giving a point or the reason against it.
 * TappableControls goes the other way, from reachable controls to paths. Items and points are
 * those of the moment, so use them before the frame loop steps again.
 */
#include "playtest/hands/Eyes.h"

#include "engine/scene/Input.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/LineBreaks.h"
#include "engine/ui/Popup.h"

#include <algorithm>

namespace Playtest
{
namespace
{

using Engine::Stage;

template <class Test>
bool SelfOrAncestor(const QQuickItem& item, Test test)
{
    return test(item) || (item.parentItem() && SelfOrAncestor(*item.parentItem(), test));
}

bool IsSeen(const QQuickItem& item)
{
    // Qt still calls an item visible when its opacity is 0. Opacity carries down to children, so a
    // single transparent ancestor is enough to hide the item.
    return item.isVisible() && !SelfOrAncestor(item, [](const QQuickItem& each) { return each.opacity() <= 0; });
}

bool TakesPresses(const QQuickItem& item)
{
    // A text asks for presses only in case it holds a link, and passes them on.
    const auto isHandler = [](const QObject* child) { return child->inherits("QQuickPointerHandler"); };
    // A pointer handler is a child object and leaves the item's accepted buttons as they are, so
    // both must be looked at.
    return item.isEnabled() && (std::ranges::any_of(item.children(), isHandler) ||
                                (item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText")));
}

const QQuickItem* ReceiverAt(QPointF point)
{
    const auto items = Engine::Input::ItemsAt(point);
    // Takes the first item that wants presses, and so relies on ItemsAt listing the front ones
    // first.
    const auto found = std::ranges::find_if(items, [](const QQuickItem* item) { return TakesPresses(*item); });
    return found == items.end() ? nullptr : *found;
}

std::string PathOf(const QQuickItem& item)
{
    QStringList names;
    // Unnamed items are left out, which gives the form that FindVisible reads: a "Close" in an
    // unnamed row in "Shop" is "Shop/Close".
    for (const QQuickItem* each = &item; each && each != &Stage::Current().Root(); each = each->parentItem())
    {
        if (!each->objectName().isEmpty())
            names.prepend(each->objectName());
    }
    return names.isEmpty() ? item.metaObject()->className() : names.join('/').toStdString();
}

bool IsHiding(const QQuickItem& item)
{
    const auto* view = qobject_cast<const Engine::View*>(&item);
    return view && view->IsHiding();
}

}

std::vector<QQuickItem*> FindVisible(std::string_view path)
{
    // Each step searches inside all matches of the step before, starting from the root.
    std::vector<QQuickItem*> found{&Stage::Current().Root()};
    for (const QString& step : QString::fromUtf8(path.data(), std::ssize(path)).split('/'))
    {
        const QString name = step.section('#', 0, 0);
        std::vector<QQuickItem*> matches;
        for (QQuickItem* outer : found)
        {
            for (QQuickItem* item : Engine::ItemsIn(*outer))
            {
                // Matches of one step can lie inside each other, and the next step then meets the
                // same item twice. Listing it twice would shift the numbers after "#".
                if (item != outer && item->objectName() == name && IsSeen(*item) && !std::ranges::count(matches, item))
                    matches.push_back(item);
            }
        }

        // A missing number reads as 0 and keeps all matches. "Row#2" keeps the one at index 1, and
        // a number beyond the matches finds nothing. The count runs over all outer items together.
        const std::size_t number = step.section('#', 1).toUInt();
        if (number > matches.size())
            return {};
        found = number > 0 ? std::vector{matches[number - 1]} : matches;
    }
    return found;
}

Reach ReachOf(const QQuickItem& item)
{
    if (!IsSeen(item) || SelfOrAncestor(item, IsHiding))
        return {.Obstacle = "is hidden"};
    if (!item.isEnabled())
        return {.Obstacle = "is disabled"};

    // Only the middle is tried, so an item covered just there counts as covered.
    const QPointF point = item.mapToScene(item.boundingRect().center());
    if (!QRectF({}, Stage::Current().Window().size()).contains(point) ||
        !std::ranges::count(Engine::Input::ItemsAt(point), &item))
        return {.Obstacle = "is out of view"};

    const QQuickItem* receiver = ReceiverAt(point);
    // If the press goes to something around the item, the item itself does not take it.
    if (!receiver || receiver->isAncestorOf(&item))
        return {.Obstacle = "takes no taps"};
    // A receiver inside the item is its own working part. Any other one lies over it.
    if (receiver != &item && !item.isAncestorOf(receiver))
        return {.Obstacle = "is covered by " + PathOf(*receiver)};
    if (const auto* button = qobject_cast<const Engine::Button*>(receiver); button && !button->IsInteractable())
        return {.Obstacle = "is disabled"};
    return {.Point = point};
}

Reach ReachOf(std::string_view path)
{
    Reach reach{.Obstacle = "is hidden or does not exist"};
    for (const QQuickItem* item : FindVisible(path))
    {
        // Stops at the first item that can be tapped. If none can, the obstacle of the last one is
        // reported, and the text above remains only when nothing matched.
        if (reach = ReachOf(*item); reach.Point)
            break;
    }
    return reach;
}

bool IsControl(const QQuickItem& item)
{
    if (qobject_cast<const Engine::Popup*>(&item) || qobject_cast<const Engine::DragArea*>(&item))
        return false;
    // An unnamed child of exactly the same size is the part through which the item takes presses.
    // A named child counts as a control in its own right.
    const auto isOwnControl = [&](const QQuickItem* child) {
        return child->objectName().isEmpty() && child->size() == item.size() && IsControl(*child);
    };
    return qobject_cast<const Engine::Button*>(&item) || TakesPresses(item) ||
           std::ranges::any_of(item.childItems(), isOwnControl);
}

bool IsInTransition(const QQuickItem& item)
{
    return SelfOrAncestor(item, [](const QQuickItem& each) {
        const auto* view = qobject_cast<const Engine::View*>(&each);
        return view && (view->IsShowing() || view->IsHiding());
    });
}

bool IsAnyViewAppearing()
{
    return std::ranges::any_of(Engine::FindComponents<Engine::View>(), [](const Engine::View* view) {
        return view->isVisible() && view->IsShowing() && view->Presence() == 0;
    });
}

std::vector<std::string> TappableControls()
{
    std::vector<std::string> paths;
    for (QQuickItem* item : Engine::ItemsIn(Stage::Current().Root()))
    {
        if (item->objectName().isEmpty() || !IsControl(*item) || !ReachOf(*item).Point)
            continue;
        std::string path = PathOf(*item);
        // The number is the place among the items that FindVisible gives for this path, counted
        // from 1, so the path leads back to this item. A path with one match gets no number.
        if (const auto namesakes = FindVisible(path); namesakes.size() > 1)
            path += "#" + std::to_string(std::ranges::find(namesakes, item) - namesakes.begin() + 1);
        paths.push_back(path);
    }
    return paths;
}

std::vector<std::string> VisibleTexts()
{
    // Only neighbours are compared, so the same words elsewhere on the screen stay: "5", "5",
    // "Play", "5" gives "5", "Play", "5".
    std::vector<std::string> texts;
    for (const QQuickItem* item : Engine::ItemsIn(Stage::Current().Root()))
    {
        if (!(item->inherits("QQuickText") || item->inherits("App::OutlinedText")) || !IsSeen(*item))
            continue;
        // An outline or a shadow is the same text drawn again.
        if (auto text = Engine::AsRead(item->property("text").toString()).toStdString();
            !text.empty() && (texts.empty() || texts.back() != text))
            texts.push_back(std::move(text));
    }
    return texts;
}

}
