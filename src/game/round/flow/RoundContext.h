#pragma once

#include "game/round/GameController.h"
#include "game/round/RoundScreen.h"
#include "game/round/flow/BallCaller.h"
#include "game/round/flow/BoosterFlights.h"
#include "game/round/flow/DaubScorer.h"
#include "game/round/flow/EndPhase.h"
#include "game/round/flow/PreRound.h"
#include "game/round/flow/RoundAnalytics.h"
#include "game/round/flow/RoundOffers.h"
#include "game/round/flow/RoundPause.h"
#include "game/round/flow/RoundSetup.h"
#include "game/round/rules/Round.h"

#include <optional>

namespace App
{

/// The state of the round, and the parts that share it. Each part has a reference to this, and reaches the others here.
struct RoundContext
{
    RoundContext(GameController& controller, RoundScreen& roundScreen) : game(controller), screen(roundScreen) {}

    GameController& game;
    RoundScreen& screen;

    RoundPlan plan;
    /// Those of the latest round; none before the first.
    std::optional<Round> rules;

    bool mGameStarted = false;
    /// Balls come, taps daub and time counts. A pause stops no routine: it only clears this.
    bool mGameActive = false;
    /// A full-screen ad that the round asked for is expected, so the application's pause is not the player's doing.
    bool mShowingAd = false;
    bool mFinished = false;
    bool mTutorial = false;
    bool mWaitingTutorialCellPressed = false;
    bool mExtraBallsReceived = false;
    bool mLuckyCharmEnabled = false;
    bool mUseAltTicketsIcon = false;
    /// The developer's switch that daubs every ball as it comes.
    bool AutoPlay = false;
    /// Real seconds for which the round has been active.
    float mGameTime = 0;
    int mMatchesFound = 0;

    RoundSetup setup{*this};
    RoundAnalytics analytics{*this};
    DaubScorer scorer{*this};
    BoosterFlights flights{*this};
    PreRound preRound{*this};
    BallCaller caller{*this};
    EndPhase endPhase{*this};
    RoundOffers offers{*this};
    RoundPause pause{*this};

    /// Whatever must not outlive the round. The exit clears it.
    Engine::Scope routines;
};

}
