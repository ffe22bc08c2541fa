#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"

namespace App
{

struct RoundContext;

/// The time after the last ball, in which the player may still daub, take an offer or skip to the rewards.
class EndPhase
{
public:
    static constexpr float SKIP_TIMEOUT = 60;

    explicit EndPhase(RoundContext& round) : mRound(round) {}

    void Reset();
    void Begin();
    /// For the extra balls.
    void Stop();
    /// At the exit. The button stays where it is, so that the count of balls that it covers does not show, empty.
    void End();
    void SetCountdownPaused(bool paused) { mSkipTimeoutRoutinePaused = paused; }
    /// The seconds that the countdown has run.
    float SkipTime() const { return SKIP_TIMEOUT - mSkipTimeLeft; }

private:
    Engine::Task<> FinishRoutine();
    Engine::Task<> SkipTimeoutRoutine();

    RoundContext& mRound;
    float mSkipTimeLeft = SKIP_TIMEOUT;
    bool mSkipTimeoutRoutinePaused = false;
    Engine::Scope mRoutines;
};

}
