/*
 * Translates the hub's tracking calls into calls of the facade and keeps no state of its own. What
 * happens before the SDK is ready is therefore the facade's rule: events are lost, while consent
 * and the user id wait.
 */
#include "monetization/analytics/app/AppAnalyticsTracker.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "monetization/analytics/NamedEvents.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"

namespace Corvana::Framework
{

void AppAnalyticsTracker::TrackAdRevenue(IAdRevenueAnalyticsEventProperties& properties)
{
    IAdImpressionInfo& ad = properties.AdInfo;
    const std::string format = ToString(ad.AdFormat);
    Engine::Console::Info(Engine::Format("[AppAnalyticsTracker] TrackAdRevenue - {0} {1}", format, ad.Revenue));
    // An ad impression gives two events: a short one that only tells the format, then the standard
    // one with the details. A rewarded ad sends REW first.
    switch (ad.AdFormat)
    {
    case AdFormat::Banner: AppAnalyticsFacade::LogEvent("BAN"); break;
    case AdFormat::Interstitial: AppAnalyticsFacade::LogEvent("INT"); break;
    case AdFormat::Rewarded: AppAnalyticsFacade::LogEvent("REW"); break;
    }
    // The currency is fixed, and the revenue is passed on without conversion, so it has to be in
    // dollars already.
    AppAnalyticsFacade::LogEventAdImpression(properties.AdPlatform, ad.NetworkName, ad.AdUnitIdentifier, format, "USD",
                                             ad.Revenue);
}

void AppAnalyticsTracker::TrackConsentStatus(ConsentStatus status)
{
    AppAnalyticsFacade::SetConsent(IsGranted(status));
}

void AppAnalyticsTracker::SetUserId(const std::string& id)
{
    AppAnalyticsFacade::SetUserId(id);
}

void AppAnalyticsTracker::TrackNotificationReceived(INotificationReceivedAnalyticsProperties&)
{
    // Only the event name is sent; the properties are not read.
    AppAnalyticsFacade::LogEvent(NamedEvents::PUSH_OPEN);
}

void AppAnalyticsTracker::TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& properties)
{
    AppAnalyticsFacade::LogEvent(NamedEvents::PURCHASE_FAILED, NamedEvents::PropertiesOf(properties));
}

void AppAnalyticsTracker::TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties)
{
    AppAnalyticsFacade::LogEvent(NamedEvents::START_SUBSCRIPTION_TRIAL, NamedEvents::PropertiesOf(properties));
}

}
