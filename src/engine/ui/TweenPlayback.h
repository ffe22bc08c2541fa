#pragma once

#include "engine/ui/Tween.h"

namespace Engine
{

/// One playing of a tween: what each of its steps has read and how far it has got. The frame loop owns it.
class TweenPlayback
{
public:
    TweenPlayback(Tween tween, Lifetime owner);

    static std::weak_ptr<TweenPlayback> Start(const Tween& tween, const Scope& scope);

    bool IsPlaying() const { return !_stopped && _owner.IsAlive(); }
    void Stop() { _stopped = true; }

private:
    struct Progress
    {
        Tween::Apply Move;
        bool Done = false;
    };

    static void AdvanceAll();
    static void ShowStep(const Tween::Step& step, Progress& progress, double elapsed, bool backwards);

    void Advance();
    void Show(double time);

    Tween _tween;
    Lifetime _owner;
    std::vector<Progress> _progress;
    double _time = 0;
    int _pass = 0;
    bool _stopped = false;
    /// Whether its first frame is still to come and counts no time.
    bool _waitsForItsFirstFrame;
};

}
