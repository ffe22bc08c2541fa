#pragma once

#include "sdk/AdMediation.h"
#include "sdk/local/Sheet.h"
#include "sdk/local/StandIn.h"

#include <optional>
#include <string>

namespace Sdk::Local
{

/// The test banner. It is on screen while it is both loaded and wanted.
class BannerAds final : public IBannerAds, public StandIn
{
public:
    void Create(const std::string& adUnit, BannerPosition position, BannerColor background) override;
    void Load(const std::string& adUnit) override;
    void Show(const std::string& adUnit) override;
    void Hide(const std::string& adUnit) override;
    void Destroy(const std::string& adUnit) override;

    BannerPosition Position() const { return _position; }

    /// The player taps the banner.
    void Click();

    Sheet Screen{Sheet::Kind::Overlay};
    Script Loading{.Delay = std::chrono::milliseconds(300)};

private:
    void Refresh();

    BannerPosition _position = BannerPosition::BottomCenter;
    bool _created = false;
    bool _loading = false;
    bool _wanted = false;
    bool _paid = false;
    std::optional<AdInfo> _ad;
};

}
