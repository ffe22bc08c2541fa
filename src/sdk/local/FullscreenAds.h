#pragma once

#include "engine/core/Time.h"
#include "sdk/AdMediation.h"
#include "sdk/local/Sheet.h"
#include "sdk/local/StandIn.h"

#include <optional>
#include <string>

namespace Sdk::Local
{

/// Test interstitials or test videos. The player may close one at any time; a video closed early gives no reward.
///
/// The order of events is a phone's: pause, displayed, revenue; and on closing resume, reward, hidden.
class FullscreenAds final : public IFullscreenAds, public StandIn
{
public:
    enum class Format
    {
        Interstitial,
        Rewarded,
    };

    explicit FullscreenAds(Format format);

    bool IsReady(const std::string& adUnit) const override;
    void Load(const std::string& adUnit) override;
    void Show(const std::string& adUnit, const std::string& placement) override;

    bool IsRewarded() const { return _format == Format::Rewarded; }
    /// How much of the ad on screen has played, from 0 to 1.
    double Progress() const;
    int SecondsLeft() const;
    bool IsWatched() const { return _played >= Length; }

    // What the player can do.
    void Click();
    void Close();

    Sheet Screen{Sheet::Kind::Covering};
    Script Loading{.Delay = std::chrono::milliseconds(400)};
    Script Showing;
    Engine::Seconds Length;
    /// When set, the reward comes this long after the ad was hidden.
    std::optional<Engine::Seconds> RewardDelay;

private:
    AdInfo InfoFor(const std::string& adUnit, const std::string& placement) const;
    void Display();
    Engine::Task<> PlayRoutine();

    Format _format;
    std::optional<std::string> _loadedUnit;
    bool _loading = false;
    std::optional<AdInfo> _current;
    Engine::Seconds _played{};
    Engine::Scope _playing;
};

}
