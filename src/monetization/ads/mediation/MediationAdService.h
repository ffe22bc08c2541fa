#pragma once

#include "engine/core/Scope.h"
#include "monetization/ads/AdContracts.h"
#include "monetization/analytics/contracts/AdAnalytics.h"

#include <memory>
#include <string>

namespace Sdk
{
struct AdInfo;
class IAdMediation;
}

namespace Corvana::Framework
{

/// The ad units. A format whose unit is empty never shows anything.
struct MediationAdServiceConfig
{
    std::string InterstitialAdUnit;
    std::string RewardedAdUnit;
    std::string BannerAdUnit;
};

/// The three ad formats over the installed mediation SDK. It starts the SDK, passes consent on, and reports revenue.
class MediationAdService : public IAdService, public Engine::Scoped
{
public:
    /// `analyticsTracker` may be null.
    MediationAdService(const MediationAdServiceConfig& config, IAdAnalyticsTracker* analyticsTracker,
                       Ads::IConsentService& consentService);

    IInterstitialAd& Interstitial() override { return *_interstitial; }
    IRewardedAd& Rewarded() override { return *_rewarded; }
    IBannerAd& Banner() override { return *_banner; }
    Ads::IConsentStatusHolder& Consent() override { return _consentService; }

    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void ShowDebugView() override;
    void OnApplicationPause(bool pause) override;

private:
    void OnSdkInitialized();
    void OnConsentStatusReady(bool granted);
    void TrackRevenue(AdFormat format, const Sdk::AdInfo& adInfo);

    Sdk::IAdMediation& _sdk;
    IAdAnalyticsTracker* _analyticsTracker;
    Ads::IConsentService& _consentService;
    std::unique_ptr<IInterstitialAd> _interstitial;
    std::unique_ptr<IRewardedAd> _rewarded;
    std::unique_ptr<IBannerAd> _banner;
    bool _initializationStarted = false;
};

}
