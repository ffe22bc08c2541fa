/*
 * Shows an SDK banner once it is both loaded and wanted. InternalInit subscribes and starts the
 * first load. A show that comes too early asks for a load instead, and OnLoaded then shows the
 * banner if it is still wanted. A failed load destroys the banner and schedules another try.
 */
#include "monetization/ads/mediation/MediationBannerAd.h"

#include "monetization/ads/mediation/AdInfoConverter.h"

#include <utility>

namespace Corvana::Framework
{

MediationBannerAd::MediationBannerAd(Sdk::IBannerAds& sdk, std::string adUnitId, Ads::IConsentService* consentService,
                                     IAdAnalyticsTracker* analyticsTracker)
    : AbstractBannerAd(consentService, analyticsTracker), _sdk(sdk), _adUnitId(std::move(adUnitId))
{
}

void MediationBannerAd::Load()
{
    // A banner is created once and reused by later loads, until a failure clears the flag.
    if (!std::exchange(_created, true))
        _sdk.Create(_adUnitId, Sdk::BannerPosition::BottomCenter, {.Alpha = 0});
    _sdk.Load(_adUnitId);
}

void MediationBannerAd::InternalInit()
{
    _sdk.OnLoaded.Add(this, &MediationBannerAd::OnLoaded);
    _sdk.OnLoadFailed.Add(this, &MediationBannerAd::OnLoadFailed);
    _sdk.OnClicked.Add(this, &MediationBannerAd::OnClicked);
    Load();
}

void MediationBannerAd::InternalShow()
{
    if (_loaded)
        _sdk.Show(_adUnitId);
    else
        Load();
}

void MediationBannerAd::OnLoaded(const Sdk::AdInfo& info)
{
    _loaded = true;
    OnAdLoaded(AdInfoConverter::Convert(info, _adFormat));
    // While the consent form is up, the show waits for its answer, and then finds the banner loaded.
    if (_isShowing && ConsentKnown())
        _sdk.Show(_adUnitId);
}

void MediationBannerAd::OnLoadFailed(Sdk::AdErrorCode)
{
    // Both flags are cleared, so that the next Load creates the banner again after the Destroy
    // below.
    _created = _loaded = false;
    _sdk.Destroy(_adUnitId);
    const auto retry = [this] {
        // A show during the wait may already have loaded the banner, which makes this retry
        // needless.
        if (!_loaded)
            Load();
    };
    // On the real clock the wait stays five seconds even while the game's time is stopped.
    GetScope().After(RETRY_DELAY, retry, Engine::Clock::Real);
}

void MediationBannerAd::OnClicked(const Sdk::AdInfo& info)
{
    OnAdClicked(AdInfoConverter::Convert(info, _adFormat));
}

}
