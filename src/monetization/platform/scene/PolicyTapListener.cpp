#include "monetization/platform/scene/PolicyTapListener.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/Input.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"

#include <cmath>

namespace Corvana::Framework
{

using namespace Engine;

namespace
{

/// To two decimals, with halves going to the even one.
double Rounded(double value)
{
    return std::nearbyint(value * 100) / 100;
}

}

PolicyTapListener* PolicyTapListener::Create(IPolicyTapAnalyticsTracker& analyticsTracker)
{
    auto* listener = AddComponent<PolicyTapListener>(&Stage::Current().KeptLayer());
    listener->setObjectName("PolicyTapListener");
    listener->_analyticsTracker = &analyticsTracker;
    return listener;
}

void PolicyTapListener::Dispose()
{
    setVisible(false);
    Destroy(this);
}

void PolicyTapListener::OnFrame()
{
    if (!_analyticsTracker || !Input::PointerWentDown())
        return;

    std::string objects;
    for (const std::string& name : Input::NamesAt(Input::PointerPosition()))
        objects += name + " > ";

    // Analytics counts from the bottom left corner.
    const QSize screen = Stage::Current().Window().size();
    const double x = Input::PointerPosition().x();
    const double y = screen.height() - Input::PointerPosition().y();
    const double relativeX = x / screen.width();
    const double relativeY = y / screen.height();

    Console::Info(
        Format("posX = {0}, posY = {1}, relX = {2}, relY = {3}, objects = {4}", x, y, relativeX, relativeY, objects));
    _analyticsTracker->TrackPolicyTap({{"-posX", Rounded(x)},
                                       {"-posY", Rounded(y)},
                                       {"-relX", Rounded(relativeX)},
                                       {"-relY", Rounded(relativeY)},
                                       {"-objects", objects}});
}

}
