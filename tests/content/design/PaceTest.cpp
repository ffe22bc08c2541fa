/*
 * Simulates rounds with the game's own rules and tables to see how fast a player advances. For
 * each level a plan is built from the tables, played to its end and averaged into a yield, which
 * is then turned into the number of rounds needed to gain the next level. The player's level and
 * the random generator are global state, so both are set before the rounds of a level are played.
 * The fixture keeps a game session open throughout, and the tests put bounds on the resulting
 * figures.
 */
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "game/meta/chests/ChestPrizes.h"
#include "game/round/level/UserLevelController.h"
#include "game/round/rules/Round.h"
#include "game/round/rules/RoundTotals.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace App
{
namespace
{

/// What a round brings on average to a player who misses no number, and neither spends nor watches anything.
struct Yield
{
    // A fraction from 0 to 1; the other fields are amounts per round.
    double shareWithBingo = 0;
    double points = 0;
    double coins = 0;
    double tickets = 0;
};

RoundTotals Play(const RoundPlan& plan)
{
    RoundTotals totals;
    Round round(plan);
    if (AppConfig::GetFreeDaubersInCenter())
        round.SetCentralCaps();
    // Each ball is followed by a press on every cell that is available after it, so no number is
    // missed. Press must yield a result for such a cell, as it is dereferenced unchecked.
    while (round.Balls().BallsLeft() > 0 && round.NextBall())
        for (const CellPlace place : round.AvailableCells())
            totals.Collect(*round.Press(place), AppConfig::GetCountCoinsPerNumber());
    return totals;
}

Yield YieldAt(int level)
{
    constexpr int ROUNDS = 300;
    constexpr int LAST_STEADY_LEVEL = 6;

    // Seeding with the level makes the result repeatable and independent of which levels were
    // measured before.
    Engine::Random::Global() = Engine::Random(level);
    // GetCurrentBallsCount and GetCurrentLuck are given no level, so the player has to stand at
    // this one before the plan is filled.
    UserData::Instance().userLevel = level;
    Yield yield;
    for (int round = 0; round < ROUNDS; ++round)
    {
        RoundPlan plan;
        plan.cardsCount = UserLevelController::GetCardsCount(level);
        plan.row = UserLevelController::TryGetLevelTableItem(level);
        plan.balls = UserLevelController::GetCurrentBallsCount();
        plan.luck = UserLevelController::GetCurrentLuck();
        plan.usesBallList = AppConfig::GetBallsAlgorithm() == 1;
        plan.ticketsPerCard = AppConfig::GetLandsTicketsPerCard();
        // Must follow the assignment of the luck. Up to level 6 the argument stays 0; above it the
        // rounds take 0, 1 and 2 in turn, 100 times each.
        plan.DeviateLuck(level > LAST_STEADY_LEVEL ? round % 3 : 0);

        RoundTotals totals = Play(plan);
        // Counted before the chests are opened, because their prizes add to the same points and
        // would make a round without a bingo look like one with it.
        yield.shareWithBingo += totals.mLevelBingoPoints > 0 ? 1.0 / ROUNDS : 0;
        for (int key = 0; key < totals.mLevelKeys; ++key)
        {
            const Prize prize = ChestPrizes::Draw(ChestPrizes::KeyChestWeights(true), true).ToPrize();
            totals.mLevelBingoPoints += prize.BingoPoints;
            totals.mLevelCoins += prize.Coins;
        }
        // The factor 1.0 forces floating division: 150 points would otherwise add 0 instead of
        // 0.5.
        yield.points += 1.0 * totals.mLevelBingoPoints / ROUNDS;
        yield.coins += 1.0 * totals.mLevelCoins / ROUNDS;
        yield.tickets += 1.0 * totals.mLevelTickets / ROUNDS;
    }
    return yield;
}

double RoundsToLeave(int level, const Yield& yield)
{
    // A gap of 300 points at 120 points a round takes 2.5 rounds; fractions are kept.
    return (UserLevelController::GetLevelPoints(level + 1) - UserLevelController::GetLevelPoints(level)) / yield.points;
}

class Pace : public testing::Test
{
protected:
    Pace()
    {
        Engine::Console::PrintFrom(Engine::LogChannel::Error);
        // The session is a member, so it already exists when the constructor's body runs the
        // script.
        Playtest::Run(session, "set Persistent_bingoPoints 1\n wait StartButton");
    }

    Playtest::Session session;
};

class PaceOfMap : public Pace, public testing::WithParamInterface<int>
{
};

// Run the program by hand to read the figures while tuning the tables.
TEST_P(PaceOfMap, MostRoundsHaveABingoAndLevelsComeQuicklyThenSteadily)
{
    UserData::Instance().SetMapInd(GetParam());
    for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20, 25, 31, 38, 45, 60, 80, 121})
    {
        const Yield yield = YieldAt(level);
        const double rounds = RoundsToLeave(level, yield);
        fmt::print("level {:3}: bingo in {:3.0f}%, {:.1f} points and {:3.0f} coins a round, {:.1f} rounds\n", level,
                   100 * yield.shareWithBingo, yield.points, yield.coins, rounds);

        SCOPED_TRACE(level);
        EXPECT_GT(yield.shareWithBingo, 0.6);
        // Levels 1 to 3 take less than 1.5 rounds and later ones less than 6, while from level 10
        // on each must also take more than 3.
        EXPECT_LT(rounds, level <= 3 ? 1.5 : 6);
        EXPECT_GT(rounds, level >= 10 ? 3 : 0);
    }
}

// The end of the range is excluded, so the maps are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Maps, PaceOfMap, testing::Range(1, 5));

TEST_F(Pace, EveryFeatureComesByLevelTwenty)
{
    constexpr int LEVEL = 20;

    double rounds = 0;
    double tickets = 0;
    // Sums the rounds spent on levels 1 to 19, which is the time needed to arrive at level 20.
    for (int level = 1; level < LEVEL; ++level)
    {
        const Yield yield = YieldAt(level);
        rounds += RoundsToLeave(level, yield);
        tickets += RoundsToLeave(level, yield) * yield.tickets;
        fmt::print("level {:2} after {:2.0f} rounds, with {:3.0f} tickets\n", level + 1, rounds, tickets);
    }
    EXPECT_GT(tickets, AppConfig::GetLandsTicketsTotal());
    EXPECT_GT(rounds, std::max({AppConfig::GetSkipsOfferAfterRound(), AppConfig::GetAdBreakRound()}));
    EXPECT_LE(
        std::max({AppConfig::GetGalleryLevelValue(), AppConfig::GetHousingLevel(), AppConfig::GetSpecialOfferLevel()}),
        LEVEL);
}

}
}
