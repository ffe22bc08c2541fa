/*
 * Builds a report of the tap that began in this frame, with its position and the names of what
 * lies under it.
 */
#include "monetization/platform/scene/TapReport.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"

#include <cmath>

namespace Corvana::Framework
{

using namespace Engine;

std::optional<Json> ReportTap()
{
    // Only the press counts, so holding or releasing the pointer gives no report.
    if (!Input::PointerWentDown())
        return std::nullopt;

    std::string objects;
    // Each name is followed by the separator, the last one too: "A > B > ".
    for (const std::string& name : Input::NamesAt(Input::PointerPosition()))
        objects += name + " > ";

    const QSize screen = Stage::Current().Window().size();
    const double x = Input::PointerPosition().x();
    // Flips the vertical axis to count from the bottom: in a window 800 high, a pointer y of 200
    // becomes 600, and `relY` is 0.75.
    const double y = screen.height() - Input::PointerPosition().y();
    const double relX = x / screen.width();
    const double relY = y / screen.height();
    Console::Info(Format("posX = {0}, posY = {1}, relX = {2}, relY = {3}, objects = {4}", x, y, relX, relY, objects));

    // To two decimals, with halves going to the even one.
    const auto rounded = [](double value) { return std::nearbyint(value * 100) / 100; };
    // The log above keeps full precision; only the report is rounded, so 0.125 becomes 0.12 and
    // 0.375 becomes 0.38.
    return Json{{"-posX", rounded(x)},
                {"-posY", rounded(y)},
                {"-relX", rounded(relX)},
                {"-relY", rounded(relY)},
                {"-objects", objects}};
}

}
