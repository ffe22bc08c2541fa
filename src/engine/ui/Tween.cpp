/*
 * Builds tweens as values: a list of steps sorted by start time, with a duration and playing
 * options. The factories make a single step or a bare wait, and the combining methods return
 * changed copies, so a tween can be reused as a part of several others. Nothing moves until Play
 * hands the tween to TweenPlayback; the handle it returns holds the playback weakly and treats one
 * that is gone as ended.
 */
#include "engine/ui/Tween.h"

#include "engine/core/Waits.h"
#include "engine/scene/Geometry.h"
#include "engine/ui/TweenPlayback.h"

#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{

// To and By make the end from the start value: To ignores it, By adds to it.
template <class Value>
auto To(Value end)
{
    return [end](const Value&) { return end; };
}

template <class Value>
auto By(Value offset)
{
    return [offset](const Value& start) { return start + offset; };
}

}

bool TweenHandle::IsPlaying() const
{
    const auto playback = _playback.lock();
    return playback && playback->IsPlaying();
}

void TweenHandle::Kill()
{
    if (const auto playback = _playback.lock())
        playback->Stop();
}

Task<> TweenHandle::Finished() const
{
    // The handle is copied into the condition, so the wait does not depend on the caller's handle
    // staying alive.
    return WaitWhile([handle = *this] { return handle.IsPlaying(); });
}

Tween Tween::Of(float seconds, std::function<Apply()> begin)
{
    // Wait supplies the duration, with a negative one raised to 0.
    Tween tween = Wait(seconds);
    tween._steps.push_back({.Duration = tween._duration, .Begin = std::move(begin)});
    return tween;
}

// The start value is read when the step begins, not when the tween is built, so a change takes off
// from wherever the target is by then. The target is checked again at each application, as it may
// be destroyed on the way; the rest then does nothing.
template <class Target, class Get, class Set, class End>
Tween Tween::Change(Target* target, float seconds, Get get, Set set, End end)
{
    return Of(seconds, [alive = QPointer(target), get, set, end]() -> Apply {
        if (!alive)
            return [](double) {};
        const auto from = std::invoke(get, *alive);
        return [alive, set, from, to = end(from)](double fraction) {
            // A weighted sum rather than std::lerp, since points and sizes go through here too.
            // From 10 to 20, a fraction of 0.25 gives 12.5.
            if (alive)
                std::invoke(set, *alive, from * (1 - fraction) + to * fraction);
        };
    });
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> apply)
{
    return Of(seconds, [=] { return [=](double fraction) { apply(std::lerp(from, to, float(fraction))); }; });
}

Tween Tween::Count(int from, int to, float seconds, std::function<void(int)> apply)
{
    // Rounded to the nearest, so counting from 0 to 3 shows 2 at half way (1.5).
    return Of(seconds,
              [=] { return [=](double fraction) { apply(int(std::lround(std::lerp(from, to, fraction)))); }; });
}

Tween Tween::Property(QObject* target, const char* name, double to, float seconds)
{
    // Copies the name, so that the caller's characters need not outlive this call.
    const QByteArray key(name);
    return Change(
        target, seconds, [key](QObject& object) { return object.property(key).toDouble(); },
        [key](QObject& object, double value) { object.setProperty(key, value); }, To(to));
}

Tween Tween::Scale(QQuickItem* item, double to, float seconds)
{
    return Change(item, seconds, &QQuickItem::scale, &QQuickItem::setScale, To(to));
}

Tween Tween::Fade(QQuickItem* item, double opacity, float seconds)
{
    return Change(item, seconds, &QQuickItem::opacity, &QQuickItem::setOpacity, To(opacity));
}

Tween Tween::Resize(QQuickItem* item, QSizeF to, float seconds)
{
    return Change(item, seconds, &QQuickItem::size, &QQuickItem::setSize, To(to));
}

Tween Tween::Rotate(QQuickItem* item, double degrees, float seconds)
{
    return Change(item, seconds, &QQuickItem::rotation, &QQuickItem::setRotation, To(degrees));
}

Tween Tween::RotateBy(QQuickItem* item, double degrees, float seconds)
{
    return Change(item, seconds, &QQuickItem::rotation, &QQuickItem::setRotation, By(degrees));
}

Tween Tween::Move(QQuickItem* item, QPointF to, float seconds)
{
    return Change(item, seconds, &QQuickItem::position, &QQuickItem::setPosition, To(to));
}

Tween Tween::MoveBy(QQuickItem* item, QPointF offset, float seconds)
{
    return Change(item, seconds, &QQuickItem::position, &QQuickItem::setPosition, By(offset));
}

Tween Tween::MoveInLayout(QQuickItem* item, QPointF to, float seconds)
{
    return Change(item, seconds, LayoutPosition, SetLayoutPosition, To(to));
}

Tween Tween::FlyTo(QQuickItem* item, QPointF to, float seconds)
{
    return Change(item, seconds, StagePosition, SetStagePosition, To(to));
}

// Each swing is half a sine wave, alternately above and below the resting scale, and weaker than
// the last. With an amount of 0.2 and 4 swings, the first peaks at +0.2 and the second at -0.15.
// At the end the strength is 0, which leaves the item at rest. Linear easing keeps the swings
// equally long.
Tween Tween::PunchScale(QQuickItem* item, double amount, float seconds, int swings)
{
    const auto begin = [alive = QPointer(item), amount, swings] {
        return [=, rest = alive ? alive->scale() : 1](double fraction) {
            const double swing = fraction * swings;
            const double strength = 1 - std::floor(swing) / swings;
            if (alive)
                alive->setScale(rest + amount * strength * std::sin(swing * std::numbers::pi));
        };
    };
    return Of(seconds, begin).Eased(Ease::Linear);
}

Tween Tween::Wait(float seconds)
{
    Tween tween;
    tween._duration = std::max(seconds, 0.f);
    return tween;
}

Tween Tween::Call(std::function<void()> action)
{
    Tween tween;
    tween._steps.push_back({.Action = std::move(action)});
    return tween;
}

// Takes over only the other tween's steps and length; passes, yoyo and clock stay those of this
// one.
Tween Tween::Inserting(const Tween& other, float at) const
{
    Tween joined = *this;
    for (Step step : other._steps)
    {
        step.Start += at;
        // Goes after steps with the same start, which keeps the list sorted and simultaneous steps
        // in the order they were added.
        joined._steps.insert(std::ranges::upper_bound(joined._steps, step.Start, {}, &Step::Start), step);
    }
    joined._duration = std::max(_duration, at + other._duration);
    return joined;
}

Tween Tween::Then(const Tween& next) const
{
    Tween joined = Inserting(next, _duration);
    // Remembers where the appended part starts, for With: after a 1 s tween, Then(b).With(c)
    // starts both b and c at 1. With leaves this mark alone, so several in a row start together.
    joined._lastStart = _duration;
    return joined;
}

Tween Tween::With(const Tween& other) const
{
    return Inserting(other, _lastStart);
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    // Tied to the present end: parts appended later do not push the action back.
    return Inserting(Call(std::move(action)), _duration);
}

Tween Tween::Eased(const QEasingCurve& curve) const
{
    Tween eased = *this;
    // Replaces the curve of every step so far, while steps joined later keep their own. To ease
    // one part differently, ease it before joining it.
    for (Step& step : eased._steps)
        step.Curve = curve;
    return eased;
}

Tween Tween::Looped(int passes) const
{
    Tween looped = *this;
    looped._passes = passes;
    return looped;
}

Tween Tween::Yoyo(int passes) const
{
    Tween looped = Looped(passes);
    looped._yoyo = true;
    return looped;
}

Tween Tween::InRealTime() const
{
    Tween unscaled = *this;
    unscaled._clock = Clock::Real;
    return unscaled;
}

Tween Tween::CountingFromPlay() const
{
    Tween counting = *this;
    counting._countsFromPlay = true;
    return counting;
}

TweenHandle Tween::Play(const Scope& scope) const
{
    TweenHandle handle;
    handle._playback = TweenPlayback::Start(*this, scope);
    return handle;
}

}
