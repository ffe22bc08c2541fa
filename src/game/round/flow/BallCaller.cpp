/*
 * Runs the round's draw as a coroutine: wait, draw a ball, show and announce it, and repeat until
 * none are left, then begin the end phase. The rules object holds the drawn balls, and this code
 * carries each result to the queue, the panel, the sounds and the table. The wait counts down only
 * while mGameActive is set and no ad break popup is up, so clearing that flag elsewhere holds the
 * next ball back.
 */
#include "game/round/flow/BallCaller.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "game/round/balls/BallQueue.h"
#include "game/round/balls/BallsPanel.h"
#include "game/round/cards/BingoCardCell.h"
#include "game/round/cards/CardTable.h"
#include "game/round/flow/RoundContext.h"
#include "game/round/tutorial/RoundTutorial.h"
#include "game/shell/adbreak/AdBreakController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/audio/NumberSoundsController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/services/Services.h"

#include <algorithm>

namespace App
{

using namespace Engine;

namespace
{

constexpr float PRESTART_BALL_TIMEOUT = 1.5f;
constexpr float MIN_BALL_TIMEOUT = 0.3f;
constexpr int DEFAULT_GAME_SPEED = 3;

bool IsFirstGame()
{
    return UserData::Instance().gamesCount < 2;
}

float BallTimeout()
{
    const auto& timeouts = IsFirstGame() ? AppConfig::BallsTimeoutsFirst() : AppConfig::BallsTimeouts();
    // Speeds count from 1 and the list from 0, so it needs an entry for every speed up to
    // MAX_GAME_SPEED. A configured 0.1 is raised to 0.3.
    return std::max(MIN_BALL_TIMEOUT, timeouts[BallCaller::GameSpeed() - 1]);
}

}

int BallCaller::GameSpeed()
{
    // The clamp keeps a stored value outside the range from indexing past the timeouts.
    return std::clamp(Preferences::GetInt(PreferenceKeys::GAME_SPEED, DEFAULT_GAME_SPEED), 1, MAX_GAME_SPEED);
}

bool BallCaller::HighlightsByItself()
{
    // The setting is both switch and delay: 0 turns the highlights off, and a positive value is
    // the number of seconds to wait after a ball.
    return IsFirstGame() && AppConfig::GetTutorialNumbersHighlight() > 0;
}

void BallCaller::Start()
{
    mRound.routines.Run(GenerateBallsRoutine());
}

Task<> BallCaller::GenerateBallsRoutine()
{
    // A reference, so BallsLeft follows each draw, and balls added during the round keep the loop
    // going.
    const BallPicker& balls = mRound.rules->Balls();
    Console::Info(Format("GenerateBallsRoutine start; balls left = {0}", balls.BallsLeft()));
    Console::Info(Format("\tTime.timeScale = {0}", Time::Scale()));
    Console::Info(Format("\tmGameActive = {0}", mRound.mGameActive));
    Console::Info(Format("\tmShowingAd = {0}", mRound.mShowingAd));

    // Owns the pending highlights, which are dropped when the routine ends or is destroyed.
    Scope delayedHighlights;
    for (bool isFirstBall = true; balls.BallsLeft() > 0; isFirstBall = false)
    {
        co_await WaitForBall(isFirstBall ? PRESTART_BALL_TIMEOUT : BallTimeout(), isFirstBall);
        const std::optional<int> number = NextBall();
        // No number although balls were left: the level is exited and the end phase is not begun.
        if (!number)
        {
            mRound.mFinished = true;
            mRound.game.ExitLevel();
            co_return;
        }

        if (mRound.mTutorial && isFirstBall)
            AskForFirstDaub(*number);
        // Asked for while one more ball is still to come, which gives the ad that ball's wait in
        // which to load.
        if (balls.BallsLeft() == 1)
            Services::AdService()->Rewarded().Load();
        if (HighlightsByItself())
            delayedHighlights.After(Seconds(AppConfig::GetTutorialNumbersHighlight()), [this] { ShowHighlights(); });
        mRound.screen.AdBreaks->TryShowAdBreak(balls.BallsLeft(), mRound.plan.balls);
    }

    // Nothing is awaited after the last ball, so its delayed highlight would be dropped with
    // delayedHighlights. It is shown at once instead.
    if (HighlightsByItself())
        ShowHighlights();
    mRound.endPhase.Begin();
}

Task<> BallCaller::WaitForBall(float timeout, bool isFirstBall)
{
    if (mRound.AutoPlay)
    {
        timeout = MIN_BALL_TIMEOUT;
        NumberSoundsController::Instance()->SetSpeedSupports(false);
    }
    Console::Info(
        Format("BallTimeouts. FirstGame: {0}, GameSpeed: {1}, BallTimeout: {2}", IsFirstGame(), GameSpeed(), timeout));

    for (float left = timeout; left > 0;)
    {
        co_await NextFrame();
        // A paused frame takes nothing off `left`, so the wait resumes where it stopped.
        if (!mRound.mGameActive || AdBreakController::AdBreakPopupActive)
            continue;
        left -= Time::Delta();
        // With a timeout of 3 and 1.5 left the gauge stands at 0.5. Before the first ball it stays
        // full.
        mRound.screen.Queue->SetNextBallTime(isFirstBall ? 1 : 1 - left / timeout);
    }
}

std::optional<int> BallCaller::NextBall()
{
    Console::Info("NextBall");
    Round& rules = *mRound.rules;
    const std::optional<int> number = rules.NextBall();
    if (!number)
        return std::nullopt;
    Console::Info(Format("NextBall number = {0}", *number));

    mRound.screen.Queue->AddBall(*number);
    mRound.screen.Queue->SetBallsLeft(rules.Balls().BallsLeft());
    // EnableBall takes an index from 0 and adds the 1 back, so ball 17 goes in as 16 and is marked
    // as 17.
    mRound.screen.NumbersPanel->EnableBall(*number - 1);
    AudioController::PlaySound("Ball");
    NumberSoundsController::Instance()->PlayNumberSound(*number);

    // Met by the last ball of the plan plus the boosts: with 40 planned and 5 added, the 45th.
    if (std::ssize(rules.Balls().Drawn()) == mRound.plan.balls + rules.Balls().BallsFromBoost())
        mRound.offers.OfferHint();
    if (mRound.AutoPlay)
    {
        // The cells are listed once, before the first click, and OnClick takes the same path as a
        // player's press.
        for (const CellPlace place : rules.AvailableCells())
            mRound.screen.Table->Cell(place).OnClick();
    }
    return number;
}

// A configured tutorial may open with a ball that daubs nothing, and then there is no tap to wait for.
void BallCaller::AskForFirstDaub(int number)
{
    const std::vector<CellPlace> available = mRound.rules->AvailableCells();
    // Compares each available cell's number with the ball's and takes the first match.
    const auto place =
        std::ranges::find(available, number, [this](CellPlace cell) { return mRound.rules->Cell(cell).mNumber; });
    if (place == available.end())
        return;

    // Stops the countdown in WaitForBall, so no second ball comes until the flag is set again.
    mRound.mGameActive = false;
    mRound.mWaitingTutorialCellPressed = true;
    mRound.screen.Tutorial->ShowTapCell(mRound.screen.Table->Cell(*place));
}

void BallCaller::ShowHighlights()
{
    // Lights every cell open to a daub at this moment, not just those of the latest ball.
    mRound.screen.Table->SetCellsHighlightEnabled(mRound.rules->AvailableCells());
}

}
