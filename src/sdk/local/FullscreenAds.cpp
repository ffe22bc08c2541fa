/*
 * Plays one fullscreen ad at a time. Load fills a slot for one ad unit, Show empties it, Display
 * opens the screen and starts PlayRoutine, and Close ends playback and settles the reward.
 * _current is set from Show until Close or a failed display, and turns away a second Show
 * meanwhile.
 */
#include "sdk/local/FullscreenAds.h"

#include "engine/core/Errors.h"
#include "engine/core/Waits.h"
#include "sdk/local/AdMediation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Sdk::Local
{

using namespace std::chrono_literals;

FullscreenAds::FullscreenAds(Format format) : Length(format == Format::Rewarded ? 5s : 3s), _format(format) {}

bool FullscreenAds::IsReady(const std::string& adUnit) const
{
    return _loadedUnit == adUnit;
}

void FullscreenAds::Load(const std::string& adUnit)
{
    if (std::exchange(_loading, true))
        return;
    Answer(Loading, [this, adUnit](bool filled) {
        _loading = false;
        if (!filled)
            return OnLoadFailed.Raise(AdErrorCode::NoFill);
        _loadedUnit = adUnit;
        OnLoaded.Raise(InfoFor(adUnit, {}));
    });
}

void FullscreenAds::Show(const std::string& adUnit, const std::string& placement)
{
    if (_current || !IsReady(adUnit))
    {
        const auto error = _current ? AdErrorCode::AlreadyShowing : AdErrorCode::NotReady;
        return Later([this, error] { OnDisplayFailed.Raise(error); });
    }

    // Showing uses up the loaded ad, even if the display then fails, so another Load is needed
    // either way.
    _loadedUnit.reset();
    _current = InfoFor(adUnit, placement);
    Answer(Showing, [this](bool displayed) {
        if (displayed)
            return Display();
        _current.reset();
        OnDisplayFailed.Raise(AdErrorCode::DisplayFailed);
    });
}

double FullscreenAds::Progress() const
{
    // The last frame can carry _played past Length; returning 1 from then on keeps the ratio in
    // range.
    return IsWatched() ? 1 : _played / Length;
}

int FullscreenAds::SecondsLeft() const
{
    // Rounds up, so a 5 second ad with 3.2 seconds played shows 2. The lower bound covers a last
    // frame that overshoots.
    return std::max(0, static_cast<int>(std::ceil((Length - _played).count())));
}

void FullscreenAds::Click()
{
    if (Screen.IsOpen())
        OnClicked.Raise(AdInfo(*_current));
}

void FullscreenAds::Close()
{
    if (!Screen.IsOpen())
        return;
    // _current is emptied before any event is raised, so a handler that calls Show is not refused
    // as AlreadyShowing.
    const AdInfo info = *std::exchange(_current, std::nullopt);
    _playing.Clear();
    Screen.Close();

    if (IsRewarded() && IsWatched())
    {
        const auto reward = [this, info] { OnRewardReceived.Raise(info); };
        if (RewardDelay)
            GetScope().After(*RewardDelay, reward, Engine::Clock::Real);
        else
            Engine::RunGuarded(reward);
    }
    OnHidden.Raise(info);
}

AdInfo FullscreenAds::InfoFor(const std::string& adUnit, const std::string& placement) const
{
    return {adUnit, AdMediation::NETWORK_NAME, placement, IsRewarded() ? 0.012 : 0.006};
}

void FullscreenAds::Display()
{
    // A copy, because a handler may close the ad and empty _current while the events here are
    // still being raised.
    const AdInfo info = *_current;
    // The time is reset here and not in Close, which still needs it to decide on the reward.
    _played = {};
    _playing.Run(PlayRoutine());
    Screen.Open();
    OnDisplayed.Raise(info);
    OnRevenuePaid.Raise(info);
}

Engine::Task<> FullscreenAds::PlayRoutine()
{
    while (!IsWatched())
    {
        co_await Engine::NextFrame();
        _played += Engine::Seconds(Engine::Time::UnscaledDelta());
        Screen.OnChanged.Raise();
    }
}

}
