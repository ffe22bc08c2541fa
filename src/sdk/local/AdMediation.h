#pragma once

#include "sdk/AdMediation.h"
#include "sdk/local/BannerAds.h"
#include "sdk/local/FullscreenAds.h"
#include "sdk/local/StandIn.h"

#include <optional>
#include <string>

namespace Sdk::Local
{

/// A mediation platform with one network, which serves test ads.
class AdMediation final : public IAdMediation, public StandIn
{
public:
    static constexpr const char* NETWORK_NAME = "Test network";

    void Initialize() override;
    void SetHasUserConsent(bool consent) override { _consent = consent; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetCreativeDebuggerEnabled(bool enabled) override { _creativeDebugger = enabled; }
    /// Writes the platform's state to the log.
    void ShowMediationDebugger() override;

    std::string PlatformName() const override { return "local_mediation"; }
    std::string CountryCode() const override { return "US"; }

    FullscreenAds& Interstitial() override { return _interstitial; }
    FullscreenAds& Rewarded() override { return _rewarded; }
    BannerAds& Banner() override { return _banner; }

    /// Nothing until the game has said.
    std::optional<bool> HasUserConsent() const { return _consent; }
    const std::string& UserId() const { return _userId; }

    /// A start that fails is never reported.
    Script Starting{.Delay = std::chrono::milliseconds(200)};

private:
    FullscreenAds _interstitial{FullscreenAds::Format::Interstitial};
    FullscreenAds _rewarded{FullscreenAds::Format::Rewarded};
    BannerAds _banner;
    std::optional<bool> _consent;
    std::string _userId;
    bool _creativeDebugger = true;
};

}
