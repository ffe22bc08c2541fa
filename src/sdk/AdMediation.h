#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Sdk
{

/// What the mediation platform says about one ad.
struct AdInfo
{
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;
};

enum class AdErrorCode
{
    NoFill,
    NotReady,
    AlreadyShowing,
    DisplayFailed,
};

std::string ToString(const AdInfo& info);
std::string_view ToString(AdErrorCode code);

/// The callbacks that every format has. They are raised for the format, whatever the ad unit.
class AdFormatEvents
{
public:
    Engine::Event<const AdInfo&> OnLoaded;
    Engine::Event<AdErrorCode> OnLoadFailed;
    Engine::Event<const AdInfo&> OnClicked;
    Engine::Event<const AdInfo&> OnRevenuePaid;
};

/// Interstitials or rewarded videos. A loaded ad can be shown once.
class IFullscreenAds : public AdFormatEvents
{
public:
    virtual ~IFullscreenAds() = default;

    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Load(const std::string& adUnit) = 0;
    virtual void Show(const std::string& adUnit, const std::string& placement) = 0;

    Engine::Event<const AdInfo&> OnDisplayed;
    Engine::Event<AdErrorCode> OnDisplayFailed;
    Engine::Event<const AdInfo&> OnHidden;
    /// Rewarded videos only. It may come before or after `OnHidden`.
    Engine::Event<const AdInfo&> OnRewardReceived;
};

enum class BannerPosition
{
    TopCenter,
    BottomCenter,
};

struct BannerColor
{
    float Red = 0;
    float Green = 0;
    float Blue = 0;
    float Alpha = 0;
};

class IBannerAds : public AdFormatEvents
{
public:
    virtual ~IBannerAds() = default;

    virtual void Create(const std::string& adUnit, BannerPosition position, BannerColor background) = 0;
    virtual void Load(const std::string& adUnit) = 0;
    virtual void Show(const std::string& adUnit) = 0;
    virtual void Hide(const std::string& adUnit) = 0;
    virtual void Destroy(const std::string& adUnit) = 0;
};

/// The ad-mediation platform. Its callbacks arrive on the main loop.
class IAdMediation
{
public:
    static constexpr const char* NAME = "ad mediation";

    virtual ~IAdMediation() = default;

    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// The platform's name as analytics services know it.
    virtual std::string PlatformName() const = 0;
    virtual std::string CountryCode() const = 0;

    virtual IFullscreenAds& Interstitial() = 0;
    virtual IFullscreenAds& Rewarded() = 0;
    virtual IBannerAds& Banner() = 0;

    Engine::Event<> OnInitialized;
};

}
