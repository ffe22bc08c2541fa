/*
 * Checks for a tap each frame and sends its report to the tracker. `Create` places the listener on
 * the stage's kept layer and then hands it the tracker. `Dispose` hides it and has it destroyed,
 * so its pointer must not be used afterwards.
 */
#include "monetization/platform/scene/PolicyTapListener.h"

#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"
#include "monetization/platform/scene/TapReport.h"

namespace Corvana::Framework
{

using namespace Engine;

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
    // Without a tracker `ReportTap` is not called at all, so no tap is logged either.
    if (const auto tap = _analyticsTracker ? ReportTap() : std::nullopt)
        _analyticsTracker->TrackPolicyTap(*tap);
}

}
