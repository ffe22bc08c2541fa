#pragma once

#include "monetization/ads/AbstractBannerAd.h"
#include "sdk/AdMediation.h"

#include <chrono>
#include <string>

namespace Corvana::Framework
{

/// The mediation SDK's banner, at the bottom of the screen. One that fails to load is destroyed and made anew.
class MediationBannerAd final : public AbstractBannerAd
{
public:
    MediationBannerAd(Sdk::IBannerAds& sdk, std::string adUnitId, Ads::IConsentService* consentService,
                      IAdAnalyticsTracker* analyticsTracker);

private:
    static constexpr std::chrono::milliseconds RETRY_DELAY{5000};

    void Load() override;
    void InternalInit() override;
    void InternalShow() override;
    void InternalHide() override { _sdk.Hide(_adUnitId); }

    void OnLoaded(const Sdk::AdInfo& info);
    void OnLoadFailed(Sdk::AdErrorCode code);
    void OnClicked(const Sdk::AdInfo& info);

    Sdk::IBannerAds& _sdk;
    std::string _adUnitId;
    bool _created = false;
    bool _loaded = false;
};

}
