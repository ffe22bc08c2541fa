#include "engine/ui/TweenPlayback.h"

#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"

namespace Engine
{
namespace
{

/// Frame times are floats, so thirty of them may fall a hair short of half a second.
constexpr double TIME_TOLERANCE = 1e-5;

std::vector<std::shared_ptr<TweenPlayback>> playing;
/// Whether the tweens have moved in the frame that is running. One played from then on, as a popup that the queue
/// shows when the one before it is destroyed, begins in the next frame and so shows its beginning in this one.
bool movedThisFrame = false;

}

TweenPlayback::TweenPlayback(Tween tween, Lifetime owner)
    : _tween(std::move(tween)), _owner(std::move(owner)), _progress(_tween._steps.size()),
      _waitsForItsFirstFrame(_tween._countsFromPlay && !movedThisFrame)
{
}

std::weak_ptr<TweenPlayback> TweenPlayback::Start(const Tween& tween, const Scope& scope)
{
    static Lifetime subscription;
    if (!subscription.IsAlive())
    {
        subscription = Scope::Global().GetLifetime();
        FrameLoop::On(Phase::Animation).Add(Scope::Global(), AdvanceAll);
        FrameLoop::On(Phase::Save).Add(Scope::Global(), [] { movedThisFrame = false; });
        movedThisFrame = false;
    }
    return playing.emplace_back(std::make_shared<TweenPlayback>(tween, scope.GetLifetime()));
}

void TweenPlayback::AdvanceAll()
{
    // By index, since a callback may start tweens; those begin in the next frame.
    movedThisFrame = true;
    for (std::size_t i = 0, count = playing.size(); i < count; ++i)
        playing[i]->Advance();
    std::erase_if(playing, [](const auto& playback) { return !playback->IsPlaying(); });
}

void TweenPlayback::Advance()
{
    if (std::exchange(_waitsForItsFirstFrame, false))
        return Show(0);
    _time += Time::Delta(_tween._clock);
    while (IsPlaying() && _time >= _tween._duration - TIME_TOLERANCE)
    {
        Show(_tween._duration);
        if (++_pass == _tween._passes || _tween._duration <= 0)
            Stop();
        _time -= _tween._duration;
        for (Progress& progress : _progress)
            progress.Done = false;
    }
    Show(_time);
}

void TweenPlayback::Show(double time)
{
    const bool backwards = _tween._yoyo && _pass % 2 == 1;
    for (std::size_t n = 0; n < _progress.size() && IsPlaying(); ++n)
    {
        const std::size_t i = backwards ? _progress.size() - 1 - n : n;
        const Tween::Step& step = _tween._steps[i];
        const double start = backwards ? _tween._duration - step.Start - step.Duration : step.Start;
        if (!_progress[i].Done && time >= start - TIME_TOLERANCE)
            RunGuarded([&] { ShowStep(step, _progress[i], time - start, backwards); });
    }
}

void TweenPlayback::ShowStep(const Tween::Step& step, Progress& progress, double elapsed, bool backwards)
{
    progress.Done = elapsed >= step.Duration - TIME_TOLERANCE;
    if (step.Begin)
    {
        if (!progress.Move)
            progress.Move = step.Begin();
        const double fraction = progress.Done ? 1 : elapsed / step.Duration;
        progress.Move(step.Curve.valueForProgress(backwards ? 1 - fraction : fraction));
    }
    else if (step.Action && !backwards)
        step.Action();
}

}
