#pragma once

namespace App
{

struct RoundContext;

/// Decides which game is played, and deals it.
class RoundSetup
{
public:
    explicit RoundSetup(RoundContext& round) : mRound(round) {}

    /// Chooses between the tutorial, a fixed game and one made from the level, and so the number of cards.
    void InitCards();
    /// Deals the chosen game, and resets the screen for it.
    void InitLevel();
    /// At the highest speed, balls come too fast to be read out.
    static void RefreshGameSpeed();

private:
    void ChooseGame();
    void ResetNumbersPanel();
    void ResetState();
    void PlanLuck();
    void PlanCellBoosters();

    RoundContext& mRound;
};

}
