/*
 * Starts the simulated mediation platform and logs its state, reading the call counters straight
 * from the ad objects it owns.
 */
#include "sdk/local/AdMediation.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

namespace Sdk::Local
{

void AdMediation::Initialize()
{
    Answer(Starting, [this](bool started) {
        if (started)
            OnInitialized.Raise();
    });
}

void AdMediation::ShowMediationDebugger()
{
    // Consent that was never set prints as false, just like a refusal; HasUserConsent tells the
    // two apart.
    Engine::Console::Info(fmt::format("[AdMediation] consent: {}, creative debugger: {}, interstitials: {} requested, "
                                      "{} shown, videos: {} requested, {} shown, banners: {} requested",
                                      _consent.value_or(false), _creativeDebugger, _interstitial.Loading.Calls,
                                      _interstitial.Showing.Calls, _rewarded.Loading.Calls, _rewarded.Showing.Calls,
                                      _banner.Loading.Calls));
}

}
