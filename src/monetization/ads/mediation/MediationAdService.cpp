/*
 * Builds one ad object for each format and starts them once the mediation SDK is up. Initialize
 * subscribes to the SDK's events and starts it; OnSdkInitialized then passes on consent before it
 * initialises the ads. Revenue events go from the SDK to TrackRevenue without passing through the
 * ad objects, which are asked only for a missing placement.
 */
#include "monetization/ads/mediation/MediationAdService.h"

#include "engine/core/Console.h"
#include "monetization/ads/NetworklessAds.h"
#include "monetization/ads/mediation/MediationBannerAd.h"
#include "monetization/ads/mediation/MediationFullscreenAds.h"
#include "sdk/Installed.h"

#include <utility>

namespace Corvana::Framework
{

MediationAdService::MediationAdService(const MediationAdServiceConfig& config, IAdAnalyticsTracker* analyticsTracker,
                                       Ads::IConsentService& consentService)
    : _sdk(Sdk::Get<Sdk::IAdMediation>()), _analyticsTracker(analyticsTracker), _consentService(consentService)
{
    // A format without an ad unit gets a null object, so the accessors can dereference their
    // pointers without a check.
    if (config.InterstitialAdUnit.empty())
        _interstitial = std::make_unique<Ads::Null::NullInterstitialAd>();
    else
        _interstitial = std::make_unique<MediationInterstitialAd>(_sdk.Interstitial(), config.InterstitialAdUnit,
                                                                  &consentService, analyticsTracker);

    // Either kind of rewarded ad takes a raw pointer to the interstitial, which must therefore be
    // built first. The order of the members also destroys the rewarded ad before it.
    if (config.RewardedAdUnit.empty())
        _rewarded = std::make_unique<Ads::Null::NullRewardedAd>(_interstitial.get());
    else
        _rewarded = std::make_unique<MediationRewardedAd>(_sdk.Rewarded(), config.RewardedAdUnit, _interstitial.get(),
                                                          &consentService, analyticsTracker);

    if (config.BannerAdUnit.empty())
        _banner = std::make_unique<Ads::Null::NullBannerAd>();
    else
        _banner =
            std::make_unique<MediationBannerAd>(_sdk.Banner(), config.BannerAdUnit, &consentService, analyticsTracker);
}

void MediationAdService::Initialize()
{
    // A repeated call ends here, before it can add the handlers again or start the SDK twice.
    if (std::exchange(_initializationStarted, true))
        return;

    // Handlers are added before the SDK starts, so that they are in place however soon it reports.
    _sdk.OnInitialized.Add(this, &MediationAdService::OnSdkInitialized);
    _sdk.SetCreativeDebuggerEnabled(false);
    const auto trackRevenue = [this](Sdk::AdFormatEvents& events, AdFormat format) {
        // The event carries only the ad info, so the format is bound in front of it as the first
        // argument of TrackRevenue.
        events.OnRevenuePaid.Add(GetScope(), std::bind_front(&MediationAdService::TrackRevenue, this, format));
    };
    trackRevenue(_sdk.Banner(), AdFormat::Banner);
    trackRevenue(_sdk.Interstitial(), AdFormat::Interstitial);
    trackRevenue(_sdk.Rewarded(), AdFormat::Rewarded);
    _sdk.Initialize();
}

void MediationAdService::SetUserId(const std::string& userId)
{
    // An empty id is not passed on and leaves the SDK's user as it was.
    if (!userId.empty())
        _sdk.SetUserId(userId);
}

void MediationAdService::ShowDebugView()
{
    _sdk.ShowMediationDebugger();
}

void MediationAdService::OnApplicationPause(bool pause)
{
    _interstitial->OnApplicationPause(pause);
    _rewarded->OnApplicationPause(pause);
}

void MediationAdService::OnSdkInitialized()
{
    // Consent already granted is passed on now, ahead of the ads' Init. With no answer yet, the
    // event is awaited, but the ads start meanwhile. An answer that is ready but not a grant needs
    // neither.
    if (_consentService.ConsentGranted())
        _sdk.SetHasUserConsent(true);
    else if (!_consentService.ConsentStatusReady())
        _consentService.OnConsentStatusReady.Add(this, &MediationAdService::OnConsentStatusReady);

    Engine::Console::Info("[MediationAdService] Mediation SDK initialized");
    // The cast gives null both for a null tracker and for one that lacks this interface.
    if (auto* tracker = dynamic_cast<IAdSdkInitializedTracker*>(_analyticsTracker))
        Engine::RunGuarded([tracker] { tracker->TrackAdSdkInitialized(); });

    _interstitial->Init();
    _rewarded->Init();
    _banner->Init();
}

void MediationAdService::OnConsentStatusReady(bool granted)
{
    // Only one answer is awaited, so the handler takes itself off whether or not consent was
    // granted.
    _consentService.OnConsentStatusReady.Remove(this, &MediationAdService::OnConsentStatusReady);
    if (granted)
        _sdk.SetHasUserConsent(true);
}

void MediationAdService::TrackRevenue(AdFormat format, const Sdk::AdInfo& adInfo)
{
    auto* tracker = dynamic_cast<IAdRevenueAnalyticsTracker*>(_analyticsTracker);
    if (!tracker)
        return;

    AdImpressionInfo info = AdInfoConverter::Convert(adInfo, format);
    info.CountryCode = _sdk.CountryCode();
    // A full-screen ad reported without a placement takes the location of its last show: a
    // rewarded ad shown at "shop" is tracked under "shop". A banner's show takes no location, so
    // its placement stays empty.
    if (info.Placement.empty() && format != AdFormat::Banner)
        info.Placement = format == AdFormat::Rewarded ? _rewarded->Placement() : _interstitial->Placement();

    AdRevenueAnalyticsEventProperties properties(_sdk.PlatformName(), std::move(info));
    properties.CustomProperties["impressionData"] = Sdk::ToString(adInfo);
    tracker->TrackAdRevenue(properties);
}

}
