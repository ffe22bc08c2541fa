/*
 * Turns a pointer press into a log line and a set of analytics properties, or returns nothing in a
 * frame without a press. The relative position is a fraction of the window's size.
 */
#include "game/round/flow/TapReport.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"

#include <cmath>

namespace App
{

using namespace Engine;

std::optional<Json> ReportTap()
{
    if (!Input::PointerWentDown())
        return std::nullopt;

    const QPointF position = Input::PointerPosition();
    const QSizeF screen = Stage::Current().Window().size();
    const double relX = position.x() / screen.width();
    const double relY = position.y() / screen.height();
    std::string objects;
    // Each name is followed by the separator, the last one too, as in "A > B > ".
    for (const std::string& name : Input::NamesAt(position))
        objects += name + " > ";

    Console::Info(Format("posX = {0}, posY = {1}, relX = {2}, ", position.x(), position.y(), relX) +
                  Format("relY = {0}, objects = {1}", relY, objects));
    // Keeps two decimals: 0.123 becomes 12.3, then 12, then 0.12.
    const auto rounded = [](double value) { return std::nearbyint(value * 100) / 100; };
    return Json{{"-posX", rounded(position.x())},
                {"-posY", rounded(position.y())},
                {"-relX", rounded(relX)},
                {"-relY", rounded(relY)},
                {"-objects", objects}};
}

}
