#pragma once

#include <QPointF>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QQuickItem;

// What a player can see and reach on the stage. An item is known by a path of object names: "Close" is any item of
// that name, "Shop/Close" one somewhere inside "Shop", and "Row#2/Buy" the one inside the second visible "Row".

namespace Playtest
{

/// The items on the screen that a path names, in drawing order.
std::vector<QQuickItem*> FindVisible(std::string_view path);

/// Where in the window a finger would reach an item, or else why it would not.
struct Reach
{
    std::optional<QPointF> Point;
    std::string Obstacle;
};
Reach ReachOf(const QQuickItem& item);
/// The reach of the first of the path's items that can be tapped.
Reach ReachOf(std::string_view path);

/// Whether the item takes presses itself, as a button does, rather than being a backdrop or a mere picture.
bool IsControl(const QQuickItem& item);
/// Whether a view around the item is still showing or hiding.
bool IsInTransition(const QQuickItem& item);
/// Whether a view on the screen has begun to show but shows nothing yet, as a popup in the frame that makes it.
bool IsAnyViewAppearing();

/// A path for each named control that can be tapped now.
std::vector<std::string> TappableControls();
std::vector<std::string> VisibleTexts();

}
