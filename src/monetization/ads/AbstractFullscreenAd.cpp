/*
 * Runs the cycle of a full-screen ad: load, retry after a failure, and load again once a show has
 * closed or failed. Each failure leads to `OnAdLoadFailed`, which keeps at most one retry waiting,
 * and that retry calls `Load`. Both ends of a show pass through `EndShowing`, so game time runs
 * again before the next load starts.
 */
#include "monetization/ads/AbstractFullscreenAd.h"

#include "framework/container/Type.h"
#include "monetization/ads/AdTimeScaleController.h"

#include <fmt/format.h>

namespace Corvana::Framework
{

void AbstractFullscreenAd::Init()
{
    // Set first, because `Load` refuses to work without it.
    _initialized = true;
    Load();
}

void AbstractFullscreenAd::Load()
{
    if (!_initialized)
        return Log("Load - Not initialized yet. Not loading");
    Log("Load");
    // This load takes the place of a waiting retry. Were the retry left in place, a failure of
    // this load would be ignored in `OnAdLoadFailed`.
    _retry.Clear();
    if (IsReady())
        Log("Ad is ready - no need to start loading");
    else
        InvokeInternalLoad();
}

void AbstractFullscreenAd::OnAdLoaded(const AdImpressionInfo& info)
{
    Log("OnAdLoaded");
    AbstractAd::OnAdLoaded(info);
    // The next failure starts again from the shortest wait.
    _retryDelayMilliseconds = FIRST_RETRY_DELAY_MILLISECONDS;
    _retry.Clear();
}

void AbstractFullscreenAd::OnAdLoadFailed()
{
    Log("OnAdLoadFailed");
    // A repeated failure report neither lengthens the delay nor adds a second retry.
    if (_retry.HasTasks())
        return;
    // Doubling comes before the wait, so 1000 gives 2000, 4000 and 8000; 8000 is above the limit
    // of 7999 and stays.
    if (_retryDelayMilliseconds <= MAX_DOUBLED_DELAY_MILLISECONDS)
        _retryDelayMilliseconds *= 2;
    Log(fmt::format("retryDelay = {}ms", _retryDelayMilliseconds));
    // Uses the real clock, because game time may be stopped.
    _retry.After(std::chrono::milliseconds(_retryDelayMilliseconds), [this] { Load(); }, Engine::Clock::Real);
}

void AbstractFullscreenAd::OnAdShowFailed(std::string_view error)
{
    Log(fmt::format("OnAdShowFailed: {}", error));
    EndShowing();
    Load();
}

void AbstractFullscreenAd::OnAdClosed(const AdImpressionInfo& info)
{
    Log("OnAdClosed");
    EndShowing();
    Load();
    Track(&StatusTracker::TrackAdClosed, AdShownAnalyticsEventProperties(info));
}

AbstractFullscreenAd::~AbstractFullscreenAd()
{
    if (_isShowing)
        AdTimeScaleController::Restore();
}

void AbstractFullscreenAd::InvokeInternalShow()
{
    AdImpressionInfo info;
    info.AdFormat = _adFormat;
    info.Placement = _placement;
    Track(&StatusTracker::TrackAdCalled, AdShownAnalyticsEventProperties(info));
    // The error's text is copied into the later task, as the exception itself is gone by then.
    try
    {
        InternalShow(_placement);
    }
    catch (const std::exception& error)
    {
        // Callers expect the outcome of an accepted show only after `Show` has returned.
        GetScope().After({}, [this, text = std::string(error.what())] { OnAdShowFailed(text); }, Engine::Clock::Real);
    }
}

void AbstractFullscreenAd::EndShowing()
{
    _isShowing = false;
    AdTimeScaleController::Restore();
}

void AbstractFullscreenAd::InvokeInternalLoad()
{
    try
    {
        InternalLoad();
    }
    catch (const std::exception&)
    {
        // An error thrown by the adapter takes the same path to a retry as a failure reported by
        // the network.
        OnAdLoadFailed();
    }
}

void AbstractFullscreenAd::Log(std::string_view text)
{
    // Made on first use, because a constructor cannot know the concrete class.
    if (!_logger)
        _logger = NoStackLoggerFactory::CreateLogger("AbstractFullscreenAd - " + Type(typeid(*this)).Name());
    _logger->Log(text);
}

}
