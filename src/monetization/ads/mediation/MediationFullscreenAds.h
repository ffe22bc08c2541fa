/*
 * Links one full-screen ad unit of the SDK with the game's ad module, in both directions. SDK
 * events are converted and passed to the module's handlers, while the module's readiness, load and
 * show requests go to the SDK with the stored ad unit. The two final classes choose the module and
 * hand on its constructor arguments.
 */
#pragma once

#include "monetization/ads/AbstractInterstitialAd.h"
#include "monetization/ads/AbstractRewardedAd.h"
#include "monetization/ads/mediation/AdInfoConverter.h"
#include "sdk/AdMediation.h"

#include <string>
#include <utility>

namespace Corvana::Framework
{

/// Joins a full-screen ad module to one format of the mediation SDK.
template <class Module>
class MediationFullscreenAd : public Module
{
protected:
    template <class... ModuleArguments>
    MediationFullscreenAd(Sdk::IFullscreenAds& sdk, std::string adUnitId, ModuleArguments... arguments)
        : Module(arguments...), _sdk(sdk), _adUnitId(std::move(adUnitId))
    {
        Forward(sdk.OnLoaded, &MediationFullscreenAd::OnAdLoaded);
        Forward(sdk.OnDisplayed, &MediationFullscreenAd::OnAdOpened);
        Forward(sdk.OnHidden, &MediationFullscreenAd::OnAdClosed);
        Forward(sdk.OnClicked, &MediationFullscreenAd::OnAdClicked);
        // The two failure events carry an error code and no ad info, so they cannot use Forward. A
        // load failure drops the code; a display failure passes it on as text.
        sdk.OnLoadFailed.Add(this->GetScope(), [this](Sdk::AdErrorCode) { this->OnAdLoadFailed(); });
        sdk.OnDisplayFailed.Add(this->GetScope(),
                                [this](Sdk::AdErrorCode code) { this->OnAdShowFailed(Sdk::ToString(code)); });
    }

    // The handler comes as a pointer to a member of Module, so one lambda serves each event that
    // carries ad info. The lambda keeps the raw this pointer, so the object must stay at its
    // address while subscribed.
    void Forward(Engine::Event<const Sdk::AdInfo&>& callback, void (Module::*operation)(const AdImpressionInfo&))
    {
        callback.Add(this->GetScope(), [this, operation](const Sdk::AdInfo& info) {
            (this->*operation)(AdInfoConverter::Convert(info, this->_adFormat));
        });
    }

private:
    bool InternalGetReady() const override { return _sdk.IsReady(_adUnitId); }
    void InternalLoad() override { _sdk.Load(_adUnitId); }
    void InternalShow(const std::string& placement) override { _sdk.Show(_adUnitId, placement); }

    // Held by reference, so the SDK object must outlive this one.
    Sdk::IFullscreenAds& _sdk;
    std::string _adUnitId;
};

class MediationInterstitialAd final : public MediationFullscreenAd<AbstractInterstitialAd>
{
public:
    MediationInterstitialAd(Sdk::IFullscreenAds& sdk, std::string adUnitId, Ads::IConsentService* consentService,
                            IAdAnalyticsTracker* analyticsTracker)
        : MediationFullscreenAd(sdk, std::move(adUnitId), consentService, analyticsTracker)
    {
    }
};

class MediationRewardedAd final : public MediationFullscreenAd<AbstractRewardedAd>
{
public:
    MediationRewardedAd(Sdk::IFullscreenAds& sdk, std::string adUnitId, IInterstitialAd* interstitialAd,
                        Ads::IConsentService* consentService, IAdAnalyticsTracker* analyticsTracker)
        : MediationFullscreenAd(sdk, std::move(adUnitId), interstitialAd, consentService, analyticsTracker)
    {
        // Subscribed here and not in the base, which also serves interstitials.
        Forward(sdk.OnRewardReceived, &MediationRewardedAd::OnAdRewarded);
    }
};

}
