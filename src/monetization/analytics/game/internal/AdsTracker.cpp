/*
 * Turns the stages of an ad's life into events that carry running ad counts, and passes revenue to
 * the facade. `TrackAdCalled` and `TrackAdRevenue` both end in `TrackImpression`, which builds the
 * properties and hands them to the owner's `TrackEvent`. The counts are held in `_counts` and
 * mirrored in the preferences, so they carry on across runs.
 */
#include "monetization/analytics/game/internal/AdsTracker.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "monetization/analytics/PropertyValues.h"
#include "monetization/analytics/game/AnalyticsSdkFacade.h"

namespace Corvana::Framework::GameAnalyticsInternal
{

namespace
{
/// The spelling is what devices have stored.
std::string CounterKey(AdFormat format)
{
    return "Analitycs.GameAnalytics.ad" + ToString(format) + "Count";
}
}

AdsTracker::AdsTracker(IEventAnalyticsTracker& tracker, ISimpleLogger& logger) : _tracker(tracker), _logger(logger)
{
    // Read now, not when the ad SDK reports that it has started: an ad called for before that would count from 0 and
    // write its count over the one the device has stored.
    LoadCounters();
}

void AdsTracker::LoadCounters()
{
    // Only these formats get an entry in `_counts`. The other methods test for one first, because
    // `operator[]` on a map would add it.
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        _counts[format] = Engine::Preferences::GetInt(CounterKey(format));
}

void AdsTracker::TrackImpression(const std::string& status, IAdImpressionInfo& ad)
{
    // With counts of 4 banners, 2 interstitials and 1 rewarded ad, a rewarded event has `adCount`
    // 7 and `adTypeCount` 1.
    int total = 0;
    for (const auto& [format, count] : _counts)
        total += count;
    Engine::Json properties = {{"Status", status},
                               {"type", Engine::ToLower(ToString(ad.AdFormat))},
                               {"adCount", total},
                               {"adTypeCount", _counts.contains(ad.AdFormat) ? _counts[ad.AdFormat] : 0}};

    // From here on a property is added only when it has a value, so a level of 0 or an empty
    // placement leaves no key at all.
    if (_commonProperties && _commonProperties->MaxLevel() > 0)
        properties["level"] = _commonProperties->MaxLevel();
    if (_commonProperties && _commonProperties->SessionTime().count() > 0)
        properties["playtime"] = TimeSpanText(_commonProperties->SessionTime());
    if (!ad.Placement.empty())
        properties["location"] = ad.Placement;
    if (ad.Revenue > 0)
        properties["revenue"] = ad.Revenue;
    if (!ad.NetworkName.empty())
        properties["networkName"] = ad.NetworkName;
    _tracker.TrackEvent("adImpression" + status, properties);
}

void AdsTracker::TrackAdCalled(IAdImpressionInfo& ad)
{
    // Counted before the event is built, so that "Show" includes this ad: a stored count of 1
    // gives `adTypeCount` 2.
    if (_counts.contains(ad.AdFormat))
        Engine::Preferences::SetInt(CounterKey(ad.AdFormat), ++_counts[ad.AdFormat]);
    TrackImpression("Show", ad);
}

void AdsTracker::TrackAdRevenue(IAdImpressionInfo& ad)
{
    _logger.Log(Engine::Format("TrackAdRevenue - {0} {1}", ToString(ad.AdFormat), ad.Revenue));
    const GameAnalyticsAdRevenueInfo info{
        .Revenue = ad.Revenue, .AdProvider = ad.NetworkName, .AdID = ad.AdUnitIdentifier, .Location = ad.Placement};
    // A format without a case here sends no revenue to the facade, yet still gets its "Complete"
    // impression below.
    switch (ad.AdFormat)
    {
    case AdFormat::Banner: AnalyticsSdkFacade::TrackBannerAdRevenue(info); break;
    case AdFormat::Interstitial: AnalyticsSdkFacade::TrackInterstitialAdRevenue(info); break;
    case AdFormat::Rewarded: AnalyticsSdkFacade::TrackRewardedAdRevenue(info); break;
    }
    TrackImpression("Complete", ad);
}

}
