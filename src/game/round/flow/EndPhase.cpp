/*
 * Runs the time after the last ball with two routines in a scope of its own. Begin starts both:
 * the countdown stands at 60 while FinishRoutine waits a second, then the offers appear and the
 * clock runs down to the exit. Stop and End clear the scope, so that neither a late offer nor the
 * exit follows them.
 */
#include "game/round/flow/EndPhase.h"

#include "engine/core/Waits.h"
#include "game/round/flow/RoundContext.h"
#include "game/round/tutorial/RoundTutorial.h"
#include "game/round/widgets/SkipButton.h"
#include "game/shell/player/UserData.h"

namespace App
{

using namespace Engine;

namespace
{

constexpr Seconds FINISH_TIMEOUT = 1s;

}

void EndPhase::Reset()
{
    mSkipTimeLeft = SKIP_TIMEOUT;
    mRound.screen.Skip->Hide(true);
}

void EndPhase::Begin()
{
    mRound.mFinished = true;
    // Set before the routines start, so the countdown loses nothing until FinishRoutine releases
    // it.
    mSkipTimeoutRoutinePaused = true;
    mRound.screen.Skip->Offer(mRound.mExtraBallsReceived);
    if (mRound.mTutorial)
        mRound.screen.Tutorial->ShowSkip(mRound.rules->IsSomeCellAvailable());

    mRoutines.Run(SkipTimeoutRoutine());
    mRoutines.Run(FinishRoutine());
}

void EndPhase::Stop()
{
    mRoutines.Clear();
    mRound.screen.Skip->Hide();
}

void EndPhase::End()
{
    mRoutines.Clear();
    mRound.screen.Skip->Retire();
}

Task<> EndPhase::FinishRoutine()
{
    co_await Delay(FINISH_TIMEOUT);
    mSkipTimeoutRoutinePaused = false;
    mRound.offers.SetUpExtraBallsWidget();
    mRound.offers.OfferHint();

    if (UserData& user = UserData::Instance(); user.bingoPoints == 0)
        user.SetLuckyCharmCountOnStart();
}

// Ends the round by itself when the player lets the clock run out.
Task<> EndPhase::SkipTimeoutRoutine()
{
    for (mSkipTimeLeft = SKIP_TIMEOUT; mSkipTimeLeft > 0;)
    {
        mRound.screen.Skip->SetTimeLeft(mSkipTimeLeft, SKIP_TIMEOUT);
        co_await NextFrame();
        // While paused, as during an ad, the loop still redraws the button each frame but takes no
        // time off.
        if (!mSkipTimeoutRoutinePaused)
            mSkipTimeLeft -= Time::Delta();
    }
    mRound.game.ExitLevel();
}

}
