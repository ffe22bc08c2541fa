/*
 * Opens the popups that follow a round or a level-up and checks exactly what ends up credited to
 * the player. The tests start from a seeded player with 12 points and 100 coins, put winnings into
 * the round's totals or promise an owed prize, and drive the popups with script lines. Expected
 * balances are those seeds plus the winnings, so changing a seed changes the sums. Some tests also
 * call the payout functions directly, to show that a settled debt brings nothing more.
 */
#include "engine/ui/Bar.h"
#include "game/meta/menu/PostRoundSteps.h"
#include "game/round/MenuFixture.h"
#include "game/round/level/UserLevelController.h"
#include "game/round/rewards/OwedPrize.h"
#include "game/round/rules/CardState.h"
#include "game/round/rules/RoundPlan.h"
#include "game/shell/currency/BingoPointsWidget.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/prefs/PreferenceKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace App
{
namespace
{

class RewardPopups : public MenuFixture
{
protected:
    /// At the beginning of level 6, so that a few points bring no level-up.
    void OpenAtLevelSix(const std::string& setup = {})
    {
        OpenMenu("set Persistent_bingoPoints 12\n set Persistent_coins 100\n set Persistent_gamesCount 3\n" + setup);
    }

    // The assignment goes through the base class, so it replaces the totals alone and leaves the
    // rest of the round's state as it was. Totals a test does not name take their defaults, which
    // wipes whatever an earlier call put there.
    void Win(const RoundTotals& totals)
    {
        static_cast<RoundTotals&>(Round()) = totals;
        Engine::Popups::Show("WinPopup", true);
        Play("wait WinPopup/Take");
    }

    void LevelUp()
    {
        Engine::Popups::Show("NewLevelPopup", true);
        Play("wait NewLevelPopup/Take");
    }
};

TEST_F(RewardPopups, AWinIsDoubledOnceAndLeadsToTheChests)
{
    // A skip pays for the doubling here, so no video is involved and one of the two is left.
    // Points go from 12 to 12 + 2 * 2 = 16 and coins from 100 to 100 + 2 * 40 = 180, while the
    // gift stays single.
    OpenAtLevelSix("set Persistent_skips 2");
    Win({.mLevelBingoPoints = 2, .mLevelKeys = 1, .mLevelCoins = 40, .mLevelGifts = 1, .mLevelPuzzles = 2});
    Play("tap DoublePress\n advance 1.1\n expect-text x80\n expect-hidden Double\n tap WinPopup/Take\n advance 1.5");
    EXPECT_EQ(Player().coins, 100);

    Play("wait LockedChestsPopup\n expect OwedPrizes absent");
    EXPECT_EQ(Player().coins, 180);
    EXPECT_EQ(Player().bingoPoints, 16);
    EXPECT_EQ(Player().puzzleCount, 4);
    EXPECT_EQ(Player().skips, 1);
    EXPECT_EQ(Round().mLevelKeys, 2);
    EXPECT_EQ(Round().mLevelGifts, 1);
    const auto doubled = Events("Game rewards doubled");
    ASSERT_EQ(doubled.size(), 1u);
    EXPECT_EQ(doubled[0]["coins"], 40);
}

TEST_F(RewardPopups, AWinShowsTheCoinsAtOnceAndCountsThePointsUpToThePlayers)
{
    OpenAtLevelSix();
    // Paid before the win is shown, this lifts the player from 12 to 15, and 15 - 12 gives the 3
    // expected in the counter. The 2 in the round's totals below is not added on top.
    OwedPrize::Promise({.BingoPoints = 3}, "Test").Pay();
    const int levelStart = UserLevelController::GetLevelPoints(6);
    const int levelSpan = UserLevelController::GetLevelPoints(7) - levelStart;
    ASSERT_EQ(levelStart, 12);
    ASSERT_GT(levelSpan, 3);

    // Shown without Win, whose wait for the Take button could let the count finish before the
    // early reading at 0.05 seconds.
    static_cast<RoundTotals&>(Round()) = {.mLevelBingoPoints = 2, .mLevelCoins = 40};
    Engine::Popups::Show("WinPopup", true);
    Play("advance 0.05");
    const auto counters = Engine::ComponentsIn<CurrencyWidget>(*Engine::Popups::Topmost());
    const auto named = [&](const char* name) {
        const auto found = std::ranges::find(counters, QString(name), &QObject::objectName);
        return found == counters.end() ? nullptr : *found;
    };
    const CurrencyWidget* coins = named("Coins");
    const CurrencyWidget* points = named("Points");
    ASSERT_TRUE(coins && points);

    EXPECT_EQ(coins->ValueText(), "100");
    EXPECT_LT(points->ShownValue(), 15) << "the points count up from where the level began";
    Play("advance 1");
    EXPECT_EQ(points->ValueText(), QString("3/%1").arg(levelSpan));
    EXPECT_EQ(coins->ValueText(), "100");
}

TEST_F(RewardPopups, PointsPastTheLevelsEndShowItFullInTheWinAndTheChestsThatFollow)
{
    OpenAtLevelSix();
    const int levelSpan = UserLevelController::GetLevelPoints(7) - UserLevelController::GetLevelPoints(6);
    const std::string full = fmt::format("{0}/{0}", levelSpan);
    const auto expectFull = [&](const char* popup) {
        SCOPED_TRACE(popup);
        ASSERT_EQ(Engine::Popups::Topmost()->objectName(), popup);
        const auto* counter = Engine::ComponentsIn<BingoPointsWidget>(*Engine::Popups::Topmost()).at(0);
        EXPECT_EQ(counter->ValueText().toStdString(), full);
        EXPECT_EQ(counter->findChild<Engine::Bar*>()->Fraction(), 1);
    };

    // Taking the win flies the points into its counter, and the chests' popup starts from them.
    Win({.mLevelBingoPoints = levelSpan + 2, .mLevelKeys = 1, .mLevelCoins = 10});
    Play("tap WinPopup/Take\n advance 1.6");
    expectFull("WinPopup");
    Play("wait LockedChestsPopup/Open\n advance 1");
    expectFull("LockedChestsPopup");
    EXPECT_EQ(Player().bingoPoints, 12 + levelSpan + 2) << "only what is shown stops at the level's end";
}

TEST_F(RewardPopups, AWinIsDoubledOnlyByAVideoThatWasWatched)
{
    OpenAtLevelSix();
    Win({.mLevelCoins = 40});
    // The setup gives no skips, so the press leads to a video. Closing it early leaves x40 and the
    // offer in place, which lets the second press, watched to its end, reach x80.
    Play("tap DoublePress\n wait TestRewarded/Close\n tap TestRewarded/Close\n advance 3\n expect-text x40");
    Play("tap DoublePress\n wait TestRewarded/Continue\n tap TestRewarded/Continue\n wait-text x80");
    Play("tap WinPopup/Take\n wait-gone WinPopup");
    EXPECT_EQ(Player().coins, 180);
}

TEST_F(RewardPopups, GiftsAloneAreNotOfferedForDoubling)
{
    // Doubling leaves gifts as they are, so a win of nothing else has nothing to double.
    OpenAtLevelSix();
    Win({.mLevelGifts = 1});
    Play("expect-hidden Double\n tap WinPopup/Take\n wait-gone WinPopup 0.5");
}

TEST_F(RewardPopups, ALevelPaysOnceHoweverOftenItIsClosed)
{
    OpenAtLevelSix("config galleryPuzzlesPerImage \"[11, 4]\"");
    LevelUp();
    // The presses of back fall at different moments of the closing, and the reward must still be
    // added once.
    Play("back\n advance 0.5\n back\n advance 1\n back\n wait-gone NewLevelPopup 1\n advance 2");
    EXPECT_EQ(Player().coins, 100 + UserLevelController::GetLevelFinishReward(6));
    EXPECT_EQ(Player().puzzleCount, 5);
}

TEST_F(RewardPopups, ALevelWhosePiecesCannotBeWorkedOutStillPaysItsCoins)
{
    OpenAtLevelSix("config galleryPuzzlesPerImage \"[]\"\n set Persistent_skips 1");
    LevelUp();
    Play("expect-hidden WonPieces\n tap DoublePress\n wait-gone NewLevelPopup");
    EXPECT_EQ(Player().coins, 100 + 2 * UserLevelController::GetLevelFinishReward(6));
    EXPECT_EQ(Player().skips, 0);
}

TEST_F(RewardPopups, TheNextStartOwesOnlyWhatWasNotSpent)
{
    OpenAtLevelSix("set Persistent_skips 1\n set Persistent_landsTicketsCount 5");
    Win({.mLevelKeys = 1, .mLevelGifts = 1, .mLevelTickets = 3});
    // Doubling makes two keys of one but leaves the gift and the three tickets alone. Opening a
    // chest then uses a key, so one key, one gift and three tickets are left to be owed.
    Play("tap DoublePress\n tap WinPopup/Take\n wait LockedChestsPopup/Open\n expect LeftoverKeys 2");
    Play("tap Chest#1/Open\n expect LeftoverKeys 1\n expect LeftoverGifts 1\n expect LeftoverTickets 3");

    Play("rounds 0\n advance 4");
    // Read before the extra call, so that coins PayLeftovers paid a second time would show.
    const int coins = Player().coins;
    PostRoundSteps::PayLeftovers();
    EXPECT_EQ(Player().coins, coins);
    EXPECT_EQ(Player().landsTicketsCount, 8);
    EXPECT_EQ(Player().housingItemsCollected, 1);
    EXPECT_EQ(Player().housingItemPartsCollected, 0);
}

TEST_F(RewardPopups, LeftoversBeyondWhatARoundCanWinAreTakenAsTheMostItCan)
{
    OpenAtLevelSix("set Persistent_landsTicketsCount 5\n set LeftoverKeys 2147483647\n set LeftoverTickets 2147483647\n"
                   "set LeftoverGifts -3");
    // The bound is a doubled prize on every cell of every card. The negative count of gifts is
    // taken as none.
    const int most = 2 * MAX_CARDS * CardState::CELLS_COUNT;
    EXPECT_EQ(Player().landsTicketsCount, 5 + most);
    EXPECT_EQ(Player().housingItemsCollected, 0);
    Play("expect LeftoverKeys absent\n expect LeftoverGifts absent");
}

TEST_F(RewardPopups, AnOwedDebtOfMorePointsThanAnyPrizeOwesIsCreditedAsTheMost)
{
    OpenAtLevelSix();
    const int most = OwedPrize::MOST_POINTS;
    // 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits; expecting the maximum shows that
    // it does not.
    const std::pair<std::string_view, int> cases[] = {
        {"20000", most},
        {"2000000000", most},
        {"4294967297", most}, // beyond an int
        {"-5", 0},
        {"7", 7},
    };
    for (const auto& [stored, credited] : cases)
    {
        Engine::Preferences::SetString(PreferenceKeys::OWED_PRIZES,
                                       fmt::format(R"({{"x":{{"map":1,"points":{}}}}})", stored));
        const int before = Player().bingoPoints;
        OwedPrize::PayLeftovers();
        ASSERT_EQ(Player().bingoPoints - before, credited) << stored;
    }
}

TEST_F(RewardPopups, EachLevelPaysOnceWhetherOrNotItWasCelebrated)
{
    OpenAtLevelSix();
    // Brings the points exactly to the start of level 8, two levels up, yet one popup is taken.
    // Level 7 is paid through it, and level 8, not celebrated here, through PayLeftovers below.
    OwedPrize::Promise({.BingoPoints = UserLevelController::GetLevelPoints(8) - 12}, "Test").Pay();
    Menu().Show();
    Play("advance 0.3");
    // As a purchase would, while the bar still fills.
    Menu().Refresh(true, false);
    Play("wait NewLevelPopup/Take\n tap NewLevelPopup/Take\n advance 1.5");
    const int seventh = UserLevelController::GetLevelFinishReward(7);
    EXPECT_EQ(Player().userLevel, 7);
    EXPECT_EQ(Player().coins, 100 + seventh);

    OwedPrize::PayLeftovers();
    EXPECT_EQ(Player().coins, 100 + seventh + UserLevelController::GetLevelFinishReward(8));
}

TEST_F(RewardPopups, AnOwedPrizeIsPaidOnceAndToTheMapThatWonIt)
{
    OpenAtLevelSix();
    Player().SetMapInd(2);
    OwedPrize prize = OwedPrize::Promise({.Coins = 7, .BingoPoints = 3}, "Test");
    Player().SetMapInd(1);

    OwedPrize::PayLeftovers();
    // The handle outlives the debt, which PayLeftovers has settled. Doubling and paying it now
    // must add nothing, so the coins stay at 100 + 7 and the points of map 2 at 3.
    prize.Double();
    prize.Pay();
    EXPECT_EQ(Player().coins, 107);
    EXPECT_EQ(Player().bingoPointsAlt, 3);
    EXPECT_EQ(Player().bingoPoints, 12);
    EXPECT_EQ(Player().MapInd(), 1);
}

}
}
