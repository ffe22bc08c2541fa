#pragma once

#include "monetization/ads/AbstractBannerAd.h"
#include "monetization/ads/AbstractInterstitialAd.h"
#include "monetization/ads/AbstractRewardedAd.h"

// Ad modules with no network, consent service or tracker behind them.

namespace Corvana::Framework::Ads
{

/// Reports every load as done and every show as opened, at once. Nothing ever closes it.
template <class Module, bool READY>
class NetworklessFullscreenAd : public Module
{
protected:
    using Module::Module;

private:
    bool InternalGetReady() const override { return READY; }
    void InternalLoad() override { this->OnAdLoaded({}); }
    void InternalShow(const std::string&) override { this->OnAdOpened({}); }
};

class NetworklessBannerAd : public AbstractBannerAd
{
public:
    NetworklessBannerAd() : AbstractBannerAd(nullptr, nullptr) {}

private:
    void InternalInit() override {}
    void InternalShow() override {}
    void InternalHide() override {}
};

/// These are never ready. They take the place of a format that has no ad unit, so that callers need no checks.
namespace Null
{

struct NullInterstitialAd final : NetworklessFullscreenAd<AbstractInterstitialAd, false>
{
    NullInterstitialAd() : NetworklessFullscreenAd(nullptr, nullptr) {}
};

struct NullRewardedAd final : NetworklessFullscreenAd<AbstractRewardedAd, false>
{
    explicit NullRewardedAd(IInterstitialAd* interstitial) : NetworklessFullscreenAd(interstitial, nullptr, nullptr) {}
};

using NullBannerAd = NetworklessBannerAd;

}

/// These are always ready.
namespace Mock
{

struct MockInterstitialAd final : NetworklessFullscreenAd<AbstractInterstitialAd, true>
{
    MockInterstitialAd() : NetworklessFullscreenAd(nullptr, nullptr) {}
};

struct MockRewardedAd final : NetworklessFullscreenAd<AbstractRewardedAd, true>
{
    explicit MockRewardedAd(IInterstitialAd* interstitial) : NetworklessFullscreenAd(interstitial, nullptr, nullptr) {}
};

using MockBannerAd = NetworklessBannerAd;

}

}
