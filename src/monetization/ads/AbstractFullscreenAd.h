#pragma once

#include "framework/util/logging/NoStackLogger.h"
#include "monetization/ads/AbstractAd.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvana::Framework
{

/// Keeps one full-screen ad loaded, trying again after 2, 4 and then every 8 seconds while the network has none.
/// An adapter supplies the three `Internal` operations and calls the `OnAd` ones from its network's callbacks.
class AbstractFullscreenAd : public AbstractAd, public virtual IFullscreenAd
{
public:
    /// One that goes while on screen sets the game's time going, as its close would, or the time would stay stopped
    /// for a game made again in the process.
    ~AbstractFullscreenAd() override;

    bool IsReady() const override { return InternalGetReady(); }
    void Init() override;
    void Load() override;

protected:
    using AbstractAd::AbstractAd;

    virtual bool InternalGetReady() const = 0;
    virtual void InternalLoad() = 0;
    virtual void InternalShow(const std::string& placement) = 0;

    void OnAdLoaded(const AdImpressionInfo& info) override;
    void OnAdLoadFailed();
    virtual void OnAdOpened(const AdImpressionInfo& info) = 0;
    virtual void OnAdShowFailed(std::string_view error);
    virtual void OnAdClosed(const AdImpressionInfo& info);

    /// Hands the show to the network. An error on the way counts as a failed display.
    void InvokeInternalShow();

    /// Marks the ad as off screen and sets the game's time going.
    void EndShowing();

private:
    static constexpr int FIRST_RETRY_DELAY_MILLISECONDS = 1000;
    static constexpr int MAX_DOUBLED_DELAY_MILLISECONDS = 7999;

    void InvokeInternalLoad();
    void Log(std::string_view text);

    int _retryDelayMilliseconds = FIRST_RETRY_DELAY_MILLISECONDS;
    std::unique_ptr<ISimpleLogger> _logger;
    Engine::Scope _retry;
};

}
