/*
 * Reports activations and subscription trials to the social network's app events. An activation
 * waits for the network's SDK to be initialized if it has to. A trial is sent only when the SDK is
 * already initialized, and is not kept for later.
 */
#include "monetization/analytics/social/SocialAppEventsTracker.h"

#include "sdk/Installed.h"
#include "sdk/SocialAppEvents.h"
#include "sdk/SocialNetwork.h"

namespace Corvana::Framework
{

using Sdk::ISocialAppEvents;
using Sdk::ISocialNetwork;

SocialAppEventsTracker::SocialAppEventsTracker()
{
    TrackAppActivated();
}

void SocialAppEventsTracker::OnApplicationPause(bool pause)
{
    if (!pause)
        TrackAppActivated();
}

void SocialAppEventsTracker::TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties)
{
    if (Sdk::Get<ISocialNetwork>().IsInitialized())
        Sdk::Get<ISocialAppEvents>().LogAppEvent("StartTrial", static_cast<float>(properties.PriceUsd),
                                                 {{ISocialAppEvents::PARAMETER_SUBSCRIPTION_ID, properties.ProductID},
                                                  {ISocialAppEvents::PARAMETER_CURRENCY, "USD"}});
}

void SocialAppEventsTracker::TrackAppActivated()
{
    // Captures nothing, so it does not matter whether this tracker still exists when the SDK runs
    // it.
    const auto activate = [] { Sdk::Get<ISocialAppEvents>().ActivateApp(); };
    if (auto& network = Sdk::Get<ISocialNetwork>(); network.IsInitialized())
        activate();
    else
        network.Initialize(activate);
}

}
