#pragma once

#include "monetization/ads/NetworklessAds.h"
#include "monetization/ads/consent/AbstractConsentStatusHolder.h"

namespace Corvana::Framework::Ads::Mock
{

/// Finds at once that no consent is needed.
class MockConsentService final : public AbstractConsentStatusHolder, public IConsentService
{
public:
    void RequestConsentInformation(std::function<void()> callback) override;
};

/// An ad service that needs no SDK: its ads are always ready.
class MockAdService final : public IAdService
{
public:
    IInterstitialAd& Interstitial() override { return _interstitial; }
    IRewardedAd& Rewarded() override { return _rewarded; }
    IBannerAd& Banner() override { return _banner; }
    MockConsentService& Consent() override { return _consent; }

    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void ShowDebugView() override {}
    void OnApplicationPause(bool pause) override;

private:
    MockInterstitialAd _interstitial;
    MockRewardedAd _rewarded{&_interstitial};
    MockBannerAd _banner;
    MockConsentService _consent;
};

}
