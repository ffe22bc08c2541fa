/*
 * Plays bingo rounds from hand-made plans and checks which balls come, which cells can be daubed
 * and what is paid out. A test fills a RoundPlan, builds a Round from it, may add boosters or
 * force a ball, and then lets Play draw, daub and gather the awards in the fixture's totals. Extra
 * balls are added once the planned ones are spent, and a second Play draws them. Rules that depend
 * on chance are repeated over many trials, and the layout of the cards is checked apart from any
 * round.
 */
#include "engine/core/Console.h"
#include "game/round/balls/RoundLayout.h"
#include "game/round/rules/Round.h"
#include "game/round/rules/RoundTotals.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace App
{
namespace
{

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so the totals start afresh there, but they add up
// over all rounds played within one test.
class RoundRules : public testing::Test
{
protected:
    RoundRules() { Engine::Console::PrintFrom(Engine::LogChannel::Exception); }

    /// Draws all balls and daubs them.
    void Play(Round& round)
    {
        // Either condition ends the loop. A false result from NextBall matters when balls are
        // still owed but none can be drawn, since the loop would otherwise never end.
        while (round.Balls().BallsLeft() > 0 && round.NextBall())
        {
            // The list of cells is fetched once per ball, before the first press changes the
            // cards. The result of Press is used unchecked, so every cell listed as available must
            // also accept the press. The 5 is the factor that comes back as 4 * 5 in the payout
            // test.
            for (const CellPlace place : round.AvailableCells())
                totals.Collect(*round.Press(place), 5);
        }
    }

    // A set, because cards may share numbers: one that is on two cards can be hit by one ball
    // only, so it must count once.
    static std::set<int> NumbersOn(const Round& round)
    {
        std::set<int> numbers;
        for (const CardState& card : round.Cards())
        {
            for (const CellState& cell : card.Cells())
                numbers.insert(cell.mNumber);
        }
        return numbers;
    }

    static int Hits(const Round& round)
    {
        return static_cast<int>(
            std::ranges::count_if(NumbersOn(round), [&](int n) { return round.Balls().IsDrawn(n); }));
    }

    static int Count(const CardState& card, BoosterType booster)
    {
        return static_cast<int>(std::ranges::count(card.Cells(), booster, &CellState::booster));
    }

    RoundTotals totals;
};

// The settings repeat with different periods, so the trials combine them in ever new ways. Balls
// run from 20 to 78, booster balls from 0 to 2, and luck from -1 to 1 in steps of 0.2.
TEST_F(RoundRules, NoNumberComesTwiceWhateverTheRoundHolds)
{
    const LevelRow row{.prizeMoney = 3, .lastBallsChanceMatch = 0.5f, .lastBallsChanceBingo = 0.5f};
    for (int trial = 0; trial < 4000; ++trial)
    {
        RoundPlan plan{.cardsCount = 1 + trial % 4,
                       .row = row,
                       .balls = 20 + trial % 59,
                       .boosterBalls = trial % 3,
                       .luck = static_cast<float>(trial % 11 - 5) / 5,
                       .usesBallList = trial % 7 < 4};
        // Every fifth trial is a fixed game, and the next remainder picks which: trial 0 takes the
        // first, 5 the second, 10 the third and 15 the tutorial.
        if (trial % 5 == 0)
        {
            plan.predefinedGame = trial % 4 < 3 ? PredefinedGame::Games[trial % 4] : PredefinedGame::Tutorial;
            plan.cardsCount = 1;
        }

        Round round(plan);
        for (int ball = 0; ball < plan.boosterBalls; ++ball)
            round.Balls().AddBoosterBall();
        round.AddBoosters(BoosterType::Gift, 1);
        // The gift has to be on a card by now, because the forced ball is chosen from the cards
        // passed in.
        round.Balls().ForceGiftBall(round.Cards());
        round.SetCentralCaps();
        // Read before playing, as drawing uses up the balls left. Booster balls are already
        // counted in it, the extra ones are not.
        const int promised = round.Balls().BallsLeft() + BallPicker::EXTRA_BALLS;
        Play(round);
        round.Balls().AddExtraBalls();
        Play(round);

        const std::vector<int>& drawn = round.Balls().Drawn();
        // The set drops repeats, so the sizes agree only if every drawn number is different.
        ASSERT_EQ(std::set(drawn.begin(), drawn.end()).size(), drawn.size()) << "trial " << trial;
        // A draw may fall short of the promise only when the cards have no numbers left to give.
        ASSERT_TRUE(std::ssize(drawn) == promised || !round.Balls().HasCardNumbersLeft()) << "trial " << trial;
    }
}

// The hits are the luck times the card's 25 numbers, rounded down and limited by the balls: 0.62 *
// 25 = 15.5 gives 15, while a luck of 1 would give 25 but only 20 balls are drawn. The count must
// be exact in each trial, not just on average.
TEST_F(RoundRules, WithABallListLuckIsTheShareOfTheCardsNumbersThatIsDrawn)
{
    for (const auto [luck, balls, hits] : {std::tuple{0.4f, 40, 10}, {0.62f, 30, 15}, {1.f, 20, 20}, {-1.f, 20, 0}})
    {
        for (int trial = 0; trial < 250; ++trial)
        {
            Round round({.balls = balls, .luck = luck, .usesBallList = true});
            Play(round);
            ASSERT_EQ(Hits(round), hits) << "luck " << luck;
            ASSERT_EQ(std::ssize(round.Balls().Drawn()), balls);
        }
    }
}

// Positive luck steers that share of the balls to the card and leaves the rest to chance: 0.4 +
// 0.6 / 3 = 0.6. Negative luck scales chance down instead: 0.7 / 3 for -0.3.
TEST_F(RoundRules, WithoutAListLuckIsTheChanceThatABallIsSteered)
{
    constexpr int TRIALS = 4000;
    // By chance alone, a third of first balls are on the card.
    for (const auto [luck, share] : {std::pair{0.f, 1 / 3.}, {0.4f, 0.6}, {1.f, 1.}, {-0.3f, 0.7 / 3}, {-1.f, 0.}})
    {
        double hits = 0;
        for (int trial = 0; trial < TRIALS; ++trial)
        {
            Round round({.balls = 1, .luck = luck});
            Play(round);
            hits += Hits(round);
        }
        // With 4000 trials the standard deviation stays below 0.008, so the tolerance spans about
        // three of them and a failure by bad luck is rare.
        EXPECT_NEAR(hits / TRIALS, share, 0.025) << "luck " << luck;
    }
}

TEST_F(RoundRules, TheCharmIsCappedAndTheDeviationDependsOnTheCards)
{
    // 0.5 + 0.2 would be 0.7 and is cut to 0.65, whereas 0.4 + 0.2 stays under the cap.
    for (const auto [luck, charmed] : {std::pair{0.5f, 0.65f}, {0.4f, 0.6f}})
    {
        RoundPlan plan{.luck = luck};
        plan.AddLuckyCharm(0.2f);
        EXPECT_FLOAT_EQ(plan.luck, charmed);
    }

    RoundPlan plan{.cardsCount = 2, .luck = 0.6f};
    plan.DeviateLuck(2);
    EXPECT_FLOAT_EQ(plan.luck, 0.5f);
}

TEST_F(RoundRules, AFixedGameDrawsItsBallsAndThenItsExtraOnes)
{
    for (const PredefinedGame& game : PredefinedGame::Games)
    {
        // The 35 balls of the plan must give way to the 20 that the fixed game draws before its
        // extra ones.
        Round round({.predefinedGame = game, .balls = 35, .usesBallList = true});
        Play(round);
        EXPECT_EQ(round.Balls().Drawn().size(), 20);
        // The game's list also holds the extra balls, so some of it must remain at this point.
        EXPECT_FALSE(round.Balls().IsListExhausted());

        round.Balls().AddExtraBalls();
        Play(round);
        EXPECT_EQ(round.Balls().Drawn(), game.Balls);
        // Reading the points also clears them, so each game has to earn its own and cannot pass on
        // those of the one before.
        EXPECT_GT(std::exchange(totals.mLevelBingoPoints, 0), 0);
    }
}

TEST_F(RoundRules, AForcedGiftIsAlwaysWon)
{
    constexpr int TRIALS = 600;
    for (int trial = 0; trial < TRIALS; ++trial)
    {
        RoundPlan plan{.balls = 20, .luck = 0.2f, .usesBallList = trial % 2 == 0};
        Round round(plan);
        round.AddBoosters(BoosterType::Gift, 1);
        round.Balls().ForceGiftBall(round.Cards());
        Play(round);
    }
    // Each round holds one gift, so the sum can reach the number of trials only if no round missed
    // its gift.
    EXPECT_EQ(totals.mLevelGifts, TRIALS);
}

TEST_F(RoundRules, ALuckyExtraBallCompletesAPattern)
{
    PredefinedGame game = PredefinedGame::Tutorial;
    // The last two places belong to the extra balls, and the zeros leave them for the round to
    // choose. As 72 is not listed, it can come only by that choice, as the number that completes
    // the pattern.
    game.Balls = {7, 30, 45, 60, 0, 0};
    for (int trial = 0; trial < 100; ++trial)
    {
        Round round({.predefinedGame = game, .row = LevelRow{.lastBallsChanceBingo = 1}});
        Play(round);
        round.Balls().AddExtraBalls();
        Play(round);
        ASSERT_TRUE(round.Balls().IsDrawn(72));
    }
}

TEST_F(RoundRules, OnlyADrawnNumberCanBeDaubedAndOnlyOnce)
{
    PredefinedGame game = PredefinedGame::Tutorial;
    game.Balls = {7, 2, 0, 0};
    // Both cards get the same numbers, so one ball opens a cell on each of them.
    game.CardsNumbers.push_back(game.CardsNumbers[0]);
    Round round({.cardsCount = 2, .predefinedGame = game});
    EXPECT_FALSE(round.Press({0, 0}));

    round.NextBall();
    round.NextBall();
    EXPECT_TRUE(round.Press({0, 0}));
    EXPECT_FALSE(round.Press({0, 0}));
    // A number is complete once it is daubed on every card that has it. The 7 still waits on the
    // second card here, and becomes complete with the press below.
    EXPECT_THAT(round.GetNumberCompletePair(), ElementsAre(std::pair(7, false), std::pair(2, false)));

    round.Press({1, 0});
    EXPECT_THAT(round.GetNumberCompletePair(), ElementsAre(std::pair(7, true), std::pair(2, false)));
}

TEST_F(RoundRules, TheLevelsBoostersAreDealtAndPaidOut)
{
    // With all 75 balls drawn, every cell is daubed and every booster pays out, so the totals
    // follow from the plan alone: 2 keys, 3 puzzles and 2 tickets on each of 2 cards.
    RoundPlan plan{.cardsCount = 2,
                   .row = LevelRow{.prizeMoney = 4, .prizeKeys = 2},
                   .balls = 75,
                   .puzzles = 3,
                   .ticketsPerCard = 2};
    Round round(plan);
    // Puzzles are shared out over the cards, so three of them leave two on the first, whereas
    // tickets are dealt to each card in full.
    EXPECT_EQ(Count(round.Cards()[0], BoosterType::Puzzle), 2);
    EXPECT_EQ(Count(round.Cards()[1], BoosterType::Ticket), 2);

    Play(round);
    // A full card has five rows, five columns, two diagonals and its corners.
    EXPECT_THAT(totals, testing::FieldsAre(2 * 13, 2, 4 * 5, 0, 3, 4));

    plan.hasKeys = false;
    const Round keyless(plan);
    EXPECT_EQ(Count(keyless.Cards()[0], BoosterType::Key) + Count(keyless.Cards()[1], BoosterType::Key), 0);
    // The plan still asks for puzzles and tickets, yet without a level row the card must stay
    // empty.
    plan.row.reset();
    EXPECT_EQ(Round(plan).Cards()[0].GetEmptyCells().size(), 25);
}

TEST_F(RoundRules, BoostersThatDoNotFitAreDropped)
{
    const Testing::LogCapture log;
    Round round({.cardsCount = 2});
    // The two cards have 50 cells. The keys stop at 25 and the coins take the other 25, so the
    // star finds no room. Each call logs one error, however many boosters it drops.
    EXPECT_EQ(round.AddBoosters(BoosterType::Key, 30).size(), 25);
    EXPECT_EQ(round.AddAdBreakBoosters(BoosterType::Coin, 1'000'000).size(), 25);
    EXPECT_TRUE(round.ApplyStarBooster(BoosterType::Star).empty());
    EXPECT_EQ(log.Errors(), std::vector<std::string>(3, "Have no empty cell for booster"));
}

TEST_F(RoundRules, ADoubleStarDaubsTwoCardsOrTwoCellsOfTheOnlyOne)
{
    for (int trial = 0; trial < 200; ++trial)
    {
        const int cardsCount = 1 + trial % 4;
        const std::vector<Daub> daubs = Round({.cardsCount = cardsCount}).ApplyStarBooster(BoosterType::StarX2);
        ASSERT_EQ(daubs.size(), 2);
        ASSERT_NE(daubs[0].place, daubs[1].place);
        // The two daubs may share a card only when there is no second one to use.
        ASSERT_EQ(daubs[0].place.card == daubs[1].place.card, cardsCount == 1);
    }
}

TEST(RoundLayout, CardsGiveWayToThePanelAsFarAsTheScreenRequires)
{
    struct Case
    {
        int cards;
        bool panelShown;
        double aspect;
        double scale;
        QPointF position;
    };
    // The aspect is width divided by height. With four cards and the panel, the taller 9 / 22
    // screen allows a larger scale than 9 / 16, and a single card needs no shift to the left on
    // the wide 3 / 4 screen.
    for (const Case& expected : {Case{4, true, 9 / 16., 0.61, {0, -784}},
                                 {4, true, 9 / 22., 0.665, {0, -784}},
                                 {3, false, 9 / 16., 0.665, {0, -707}},
                                 {1, true, 9 / 16., 1, {-105, -620}},
                                 {1, true, 3 / 4., 1, {0, -620}}})
    {
        const RoundLayout layout = RoundLayout::For(expected.cards, expected.panelShown, expected.aspect);
        EXPECT_DOUBLE_EQ(layout.cardsScale, expected.scale);
        EXPECT_EQ(layout.cardsPosition, expected.position);
    }
}

}
}
