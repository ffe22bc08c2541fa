/*
 * Checks which prizes chests can draw, when the daily ones are due and how the two chest popups
 * open and pay. The draws are random, so the first tests look at many of them, and the popup tests
 * compare the player's account with the prizes reported as events instead of with fixed amounts.
 * The popup tests start from a menu opened with known coins, then drive the chests by script.
 */
#include "game/meta/chests/ChestPrizes.h"
#include "game/meta/chests/DailyBonusController.h"
#include "game/round/MenuFixture.h"
#include "playtest/hands/Eyes.h"

#include <QQuickItem>

#include <set>

namespace App
{
namespace
{

using testing::ElementsAre;

// Gathers the distinct codes of 3000 draws, enough for rare ones to turn up. The set sorts them,
// which lets the tests list them in ascending order.
template <typename Draw>
std::set<int> CodesOf(Draw draw)
{
    std::set<int> codes;
    for (int chest = 0; chest < 3000; ++chest)
        codes.insert(draw().Code);
    return codes;
}

TEST(ChestPrizes, LeaveOutWhatIsSwitchedOff)
{
    using namespace ChestPrizes;
    EXPECT_THAT(CodesOf([] { return Draw(KeyChestWeights(false), false); }), ElementsAre(-3, -2, -1, 2, 3, 4, 5));
    EXPECT_THAT(CodesOf([] { return Draw(KeyChestWeights(true), true); }),
                ElementsAre(-3, -2, -1, 2, 3, 4, 5, 1004, 1005));
    EXPECT_THAT(CodesOf([] { return DrawDaily(false, false); }), ElementsAre(-5, -4, -3, -2, -1, 15, 20, 25, 30, 35));
}

TEST(ChestPrizes, AVideoBringsRicherCoinsAndTwoCharms)
{
    // Any single draw could meet the rule by luck, so it is checked on 300.
    for (int chest = 0; chest < 300; ++chest)
    {
        const Prize prize = ChestPrizes::DrawDaily(true, true).ToPrize();
        EXPECT_TRUE(prize.Coins >= 90 || prize.BingoPoints > 0 || prize.LuckyCharms == 2);
    }
}

class Chests : public MenuFixture
{
protected:
    /// The total of all that chests have been reported to pay of one kind.
    int Reported(const std::string& event, const std::string& kind)
    {
        int total = 0;
        for (const Engine::Json& prize : Events(event))
            total += prize["prize"] == kind ? prize["amount"].get<int>() : 0;
        return total;
    }
};

TEST_F(Chests, TheDailyOnesAreDueAfterTwentyFourHoursAndOnceARun)
{
    OpenMenu("daily-gift\n config fortuneWheelEnabled false\n set LeftChest 1\n set DayliBonusRecieved 1");
    // Taken once, so all the times below are measured from the same moment.
    const int dayAgo = int(Engine::Time::UnixSeconds()) - 24 * 3600;

    // Two seconds short of a full day. The margin keeps the bonus from falling due if the clock
    // ticks on before the check.
    Player().dailyBonusReceivedTS.SetValue(dayAgo + 2);
    EXPECT_FALSE(DailyBonusController::CheckDailyBonusReady());

    Player().dailyBonusReceivedTS.SetValue(dayAgo);
    // A full day has passed, but a player without points still gets no bonus.
    Player().bingoPoints.SetValue(0);
    EXPECT_FALSE(DailyBonusController::CheckDailyBonusReady());

    Player().bingoPoints.SetValue(1);
    EXPECT_TRUE(DailyBonusController::CheckDailyBonusReady());
    // A check that answers yes uses the bonus up for this run, so asking twice is not harmless. It
    // also resets the two stored values that were set to 1 above.
    EXPECT_FALSE(DailyBonusController::CheckDailyBonusReady());
    Play("expect LeftChest 0\n expect DayliBonusRecieved 0\n wait PopupDailyBonus");
}

TEST_F(Chests, TheDailyPopupCannotBeClosedOverAPendingPrize)
{
    OpenMenu("config luckyCharmEnabled false\n set Persistent_skips 1\n set Persistent_coins 100");
    Menu().ShowDailyBonusPopup();
    // The second chest is opened while the first has been paid, and the button to leave must stay
    // hidden until the second prize has arrived as well.
    Play("wait Chest#1/Open\n expect-hidden Take\n tap Chest#1/Open\n advance 1.2\n tap Chest#3/Open");
    Play("advance 1.2\n expect-hidden Take\n wait Take 1");

    EXPECT_EQ(Events("Daily chest prize").size(), 2u);
    // The prizes differ from run to run, so the account must equal its starting value plus what
    // was reported. The same holds for the points, which start at 1.
    EXPECT_EQ(Player().coins, 100 + Reported("Daily chest prize", "coins"));
    EXPECT_EQ(Player().bingoPoints, 1 + Reported("Daily chest prize", "bingo"));
    EXPECT_EQ(Player().skips, 0);
    EXPECT_THAT(DailyBonusController::GetChestState(), ElementsAre(true, false, true));
}

TEST_F(Chests, TheDailyPanelMakesRoomForItsButtonOnlyWhenItIsNeededAndGrowsDownwards)
{
    OpenMenu("set Persistent_coins 100");
    Menu().ShowDailyBonusPopup();
    Play("wait Chest#1/Open\n advance 1");

    // The shelf of chests stands in the panel's column, which stands in the panel.
    const auto shelves = Playtest::FindVisible("PopupDailyBonus/FreeChests");
    ASSERT_EQ(shelves.size(), 1U);
    const QQuickItem* shelf = shelves[0];
    const QQuickItem* panel = shelf->parentItem()->parentItem();
    // Distance from an item's lower edge to that of the panel, in the panel's own coordinates.
    const auto below = [&](const QQuickItem& item) {
        return panel->height() - item.mapToItem(panel, {0, item.height()}).y();
    };
    // Measured in the scene, because a position inside the panel would not show the panel itself
    // moving.
    const double shelfTop = shelf->mapToScene({0, 0}).y();
    // No empty strip may be kept for a button that is not there yet.
    EXPECT_LT(below(*shelf), 100);

    Play("tap Chest#2/Open\n wait Take\n advance 1");
    const auto takes = Playtest::FindVisible("PopupDailyBonus/Take");
    ASSERT_EQ(takes.size(), 1U);
    EXPECT_GT(below(*takes[0]), 0);
    EXPECT_LT(below(*takes[0]), 100);
    // The panel has become taller while the shelf stayed where it was, so all the growth went
    // downwards.
    EXPECT_NEAR(shelf->mapToScene({0, 0}).y(), shelfTop, 1);
}

TEST_F(Chests, FiveKeysOpenFiveChestsOfARowOfThree)
{
    OpenMenu("config luckyCharmEnabled false\n set Persistent_coins 100");
    Round().mLevelKeys = 5;
    Round().ShowLockedChestsPopup();
    // Three keys empty the first row and two are left, so a new row comes instead of the button.
    Play("wait Open\n tap Open\n tap Open\n tap Open\n advance 1.6\n expect-hidden Take\n expect-text x2");
    // The fourth and fifth keys are spent on the new row. The button comes only after the last
    // prize, with one chest still locked.
    Play("wait Open\n tap Open\n tap Open\n advance 1\n expect-hidden Open\n expect-hidden Take\n wait Take 1");

    EXPECT_EQ(Events("Locked chest prize").size(), 5u);
    EXPECT_EQ(Player().coins, 100 + Reported("Locked chest prize", "coins"));
    EXPECT_EQ(Player().bingoPoints, 1 + Reported("Locked chest prize", "bingo"));
    Play("tap Take\n wait-gone LockedChestsPopup");
}

}
}
