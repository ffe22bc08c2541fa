#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"

#include <QEasingCurve>
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class QQuickItem;

namespace Engine
{

using Ease = QEasingCurve::Type;

class TweenPlayback;

/// Refers to a tween that was played. Dropping it does not stop the tween.
class TweenHandle
{
public:
    bool IsPlaying() const;
    /// Stops the tween where it is. None of its callbacks runs afterwards.
    void Kill();
    /// Ends when the tween has completed or was killed.
    Task<> Finished() const;

private:
    friend class Tween;

    std::weak_ptr<TweenPlayback> _playback;
};

/// A description of changes over time, which does nothing until it is played:
///
///     Tween::Scale(icon, 2, 0.5f).With(Tween::Fade(icon, 1, 0.2f))
///         .Then(Tween::FlyTo(icon, StagePosition(*counter), 0.5f).Eased(Ease::InQuad))
///         .OnComplete([icon] { Destroy(icon); })
///         .Play(GetScope());
///
/// Each change starts from the value that its target has when its turn comes, and eases out quadratically unless told
/// otherwise. A change whose target is gone is skipped, but still takes its time, and callbacks still run.
class [[nodiscard]] Tween
{
public:
    static constexpr int FOREVER = -1;

    static Tween Value(float from, float to, float seconds, std::function<void(float)> apply);
    /// Counts through whole numbers.
    static Tween Count(int from, int to, float seconds, std::function<void(int)> apply);
    /// Any numeric property, such as "x" or a bar's "value".
    static Tween Property(QObject* target, const char* name, double to, float seconds);

    static Tween Scale(QQuickItem* item, double to, float seconds);
    static Tween Fade(QQuickItem* item, double opacity, float seconds);
    static Tween Resize(QQuickItem* item, QSizeF to, float seconds);
    /// Angles are Qt's: degrees, clockwise, and not wrapped at a full turn.
    static Tween Rotate(QQuickItem* item, double degrees, float seconds);
    static Tween RotateBy(QQuickItem* item, double degrees, float seconds);
    /// To an x and y of Qt's, or by so much of them.
    static Tween Move(QQuickItem* item, QPointF to, float seconds);
    static Tween MoveBy(QQuickItem* item, QPointF offset, float seconds);
    /// To a layout position; see Geometry.h.
    static Tween MoveInLayout(QQuickItem* item, QPointF to, float seconds);
    /// To a stage position; see Geometry.h.
    static Tween FlyTo(QQuickItem* item, QPointF to, float seconds);
    /// Swells the scale by `amount` and swings back to where it began, with `swings` ever smaller swings.
    static Tween PunchScale(QQuickItem* item, double amount, float seconds, int swings = 1);

    static Tween Wait(float seconds);
    static Tween Call(std::function<void()> action);

    /// Starts `next` when everything so far has ended.
    Tween Then(const Tween& next) const;
    /// Starts `other` together with what was added by the last `Then`, or with the beginning.
    Tween With(const Tween& other) const;
    /// Calls `action` when everything so far has ended.
    Tween OnComplete(std::function<void()> action) const;
    /// Sets the easing of everything so far.
    Tween Eased(const QEasingCurve& curve) const;

    // These three concern the tween that is played, not one that is added to another.

    /// Plays `passes` times, each from the same beginning. Callbacks run in every pass.
    Tween Looped(int passes = FOREVER) const;
    /// Plays `passes` times, every second one backwards. Callbacks run in the forward passes.
    Tween Yoyo(int passes = FOREVER) const;
    /// Runs on real time, which goes on while the game's time stands still.
    Tween InRealTime() const;
    /// Counts only the time since it was played: the frame in which it is played shows its beginning, rather than how
    /// far it would have got had it begun with the frame.
    Tween CountingFromPlay() const;

    /// Moves nothing before the frame loop comes round, and ends early when `scope` does.
    TweenHandle Play(const Scope& scope) const;

    float Duration() const { return _duration; }

private:
    friend class TweenPlayback;

    using Apply = std::function<void(double fraction)>;

    struct Step
    {
        float Start = 0;
        float Duration = 0;
        QEasingCurve Curve{Ease::OutQuad};
        /// Reads the starting value and gives the function that moves it. Empty for a callback.
        std::function<Apply()> Begin;
        std::function<void()> Action;
    };

    static Tween Of(float seconds, std::function<Apply()> begin);
    template <class Target, class Get, class Set, class End>
    static Tween Change(Target* target, float seconds, Get get, Set set, End end);
    Tween Inserting(const Tween& other, float at) const;

    std::vector<Step> _steps;
    float _duration = 0;
    float _lastStart = 0;
    int _passes = 1;
    bool _yoyo = false;
    bool _countsFromPlay = false;
    Clock _clock = Clock::Game;
};

}
