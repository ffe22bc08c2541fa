/*
 * Turns ad events into token events and SDK revenue reports. A revenue report takes up to three
 * ways: a token event for fullscreen formats, the SDK's own ad revenue call for every format, and
 * a running total that is sent as a custom event after every tenth report. Count and total are
 * kept in the preferences, so a group of ten can span several runs of the app.
 */
#include "monetization/analytics/attribution/internal/AdsTracker.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "monetization/analytics/PropertyValues.h"
#include "monetization/analytics/attribution/AttributionTracker.h"
#include "monetization/analytics/attribution/internal/Parameters.h"
#include "sdk/Attribution.h"

namespace Corvana::Framework::AttributionInternal
{

namespace
{
using Engine::Preferences;

// Names under which the unfinished group is stored. The constructor reads what
// `AccumulateCustomRevenue` writes, so changing a name abandons the stored progress.
constexpr auto SENDS_COUNT_KEY = "Analytics.Attribution.AdRevenueSendsCount";
constexpr auto CUMULATIVE_KEY = "Analytics.Attribution.CustomADRevenueCumulative";
constexpr int REPORTS_PER_CUSTOM_EVENT = 10;

std::string UnitName(AdFormat format)
{
    // Rewarded ads have a fixed name of their own; the other formats use their lower-cased name.
    return format == AdFormat::Rewarded ? "rewarded_video" : Engine::ToLower(ToString(format));
}
}

// Resumes the stored group: with 7 reports counted in the last run, the third one in this run
// completes it. The tracker is only bound here, as it is still under construction.
AdsTracker::AdsTracker(AttributionTracker& tracker)
    : _tracker(tracker), _adRevenueSendsCount(Preferences::GetInt(SENDS_COUNT_KEY)),
      _customAdRevenueCumulative(Preferences::GetFloat(CUMULATIVE_KEY))
{
}

void AdsTracker::TrackAdSdkInitialized()
{
    // A later call moves the starting point. Until the first call the time is empty, and it goes
    // on to `SecondsSince` like that.
    _adSdkInitializedTime = Engine::Time::UtcNow();
}

void AdsTracker::TrackAdAvailable(AdFormat format)
{
    Engine::Json parameters = {{"type", ToString(format)}, {"time_from_sdk_init", SecondsSince(_adSdkInitializedTime)}};
    // Without common properties there is no session time, and the key is left out of the event.
    if (const auto* common = _tracker.CommonProperties().Properties())
        parameters["time_from_session_start"] = WholeSeconds(common->SessionTime());
    _tracker.TrackEvent(_tracker.AdLoadedToken(), parameters);
}

void AdsTracker::TrackAdShown(IAdShownAnalyticsEventProperties& properties)
{
    // Other formats yield null and end here. For rewarded ads the total is looked up among the
    // milestone tokens, and a total without a token sends nothing.
    if (const auto* rewarded = AsRewarded(properties))
        if (const std::string* milestone = _tracker.RewardedAdsCountTokens().Find(rewarded->TotalRewardedAdsCount))
            _tracker.TrackEvent(*milestone);
}

void AdsTracker::TrackAdRevenue(IAdRevenueAnalyticsEventProperties& properties)
{
    IAdImpressionInfo& ad = properties.AdInfo;
    // Other formats, such as banners, skip this event but still go through the rest of the method.
    if (ad.AdFormat == AdFormat::Interstitial || ad.AdFormat == AdFormat::Rewarded)
        _tracker.TrackEvent(_tracker.FullscreenAdRevenueToken(),
                            {{"revenue", ad.Revenue}, {"ad_placement", ad.Placement}});

    const std::string unit = UnitName(ad.AdFormat);
    _tracker.Logger().Log(Engine::Format(
        "TrackAdRevenue {0} session: {1}",
        LogText({{"revenue", ad.Revenue}, {"network", ad.NetworkName}, {"placement", ad.Placement}, {"unit", unit}}),
        _tracker.CommonProperties().PropertiesString()));

    const auto revenue = _tracker.WrapperFactory().CreateAdRevenueWrapper(Sdk::IAttribution::AD_MEDIATION_SOURCE);
    // The revenue is labelled as US dollars without conversion, so `ad.Revenue` has to be in
    // dollars already.
    revenue->SetRevenue(ad.Revenue, "USD");
    revenue->SetAdRevenueNetwork(ad.NetworkName);
    revenue->SetAdRevenuePlacement(ad.Placement);
    revenue->SetAdRevenueUnit(unit);
    _tracker.Wrapper().TrackAdRevenue(*revenue);

    // Comes after the report, so the custom total adds to the SDK's ad revenue call and does not
    // replace it.
    AccumulateCustomRevenue(ad.Revenue);
}

void AdsTracker::AccumulateCustomRevenue(double revenue)
{
    // An empty token switches the custom event off. Nothing is counted then, and a stored group
    // stays as it was.
    if (_tracker.FullscreenAdRevenueCustomToken().empty())
        return;
    _customAdRevenueCumulative += revenue;
    // The revenue is added before the count is tested, so the tenth report is part of the sum it
    // sends: ten reports of 0.012 send a total of 0.12. Testing with >= also closes a stored group
    // that is already past the limit, as after a lowering of the constant.
    if (++_adRevenueSendsCount >= REPORTS_PER_CUSTOM_EVENT)
    {
        SendCustomRevenue();
        // Reset only after sending, because `SendCustomRevenue` reads the total from the field.
        _adRevenueSendsCount = 0;
        _customAdRevenueCumulative = 0;
    }
    // Saved on every report, so that a restart loses no finished count. The total is stored as a
    // float, so after a restart it goes on from a slightly rounded value.
    Preferences::SetInt(SENDS_COUNT_KEY, _adRevenueSendsCount);
    Preferences::SetFloat(CUMULATIVE_KEY, static_cast<float>(_customAdRevenueCumulative));
}

void AdsTracker::SendCustomRevenue()
{
    // Sends through the adapter directly and not through the tracker's `TrackEvent`, so the daily
    // lifetime check does not follow this event.
    const auto event = _tracker.WrapperFactory().CreateEventWrapper(_tracker.FullscreenAdRevenueCustomToken());
    // The total travels as a partner parameter. `SetRevenue` is not called, so the event itself
    // carries no revenue.
    event->AddPartnerParameter("ad_revenue_value", Engine::ToText(_customAdRevenueCumulative, "F2"));
    event->AddPartnerParameter("currency", "USD");
    for (const auto& [key, value] : _tracker.CommonProperties().Formatted().items())
        event->AddPartnerParameter(key, PropertyText(value));
    _tracker.Wrapper().TrackEvent(*event);
}

}
