#pragma once

#include "engine/core/Task.h"

#include <optional>

namespace App
{

struct RoundContext;

/// Draws the balls at the pace that the player has chosen, shows them and reads them out.
class BallCaller
{
public:
    static constexpr int MAX_GAME_SPEED = 5;

    explicit BallCaller(RoundContext& round) : mRound(round) {}

    /// 1 to 5, whatever is stored.
    static int GameSpeed();
    /// In the first games, cells that wait for their daub light up by themselves.
    static bool HighlightsByItself();

    /// Draws the balls that are left, and goes on to the end phase.
    void Start();

private:
    Engine::Task<> GenerateBallsRoutine();
    Engine::Task<> WaitForBall(float timeout, bool isFirstBall);
    std::optional<int> NextBall();
    void AskForFirstDaub(int number);
    void ShowHighlights();

    RoundContext& mRound;
};

}
