/*
 * Follows lands tickets from the account to the counter on the menu and on to the popup where a
 * map is chosen. Credit raises the account at once and then starts the animation, so what the
 * screen shows lags behind the stored count. The tickets that reach the goal of 500 block the menu
 * until that popup opens, and the tests check what may and may not lift the block.
 */
#include "engine/ui/Popups.h"
#include "game/meta/daubers/DaubsController.h"
#include "game/meta/lands/TicketsController.h"
#include "game/shell/RunningGame.h"
#include "game/shell/player/UserData.h"
#include "playtest/hands/Eyes.h"

#include <QQuickItem>

using namespace App;

namespace
{

class Lands : public RunningGame
{
protected:
    void OpenMenuWith(int tickets)
    {
        Play("config landsTicketsTotal 500\n set Persistent_landsTicketsCount " + std::to_string(tickets));
        Play("wait LandsButton");
    }

    // The account must be raised before the animation starts, as in every test here the shown
    // count ends at the stored one.
    static void Credit(int tickets)
    {
        UserData::Instance().landsTicketsCount.Increase(tickets);
        TicketsController::Instance()->ShowTicketIncomeAnim(tickets);
    }

    // The start button stands for the whole menu: while the menu is blocked it has no point that a
    // tap could reach.
    static bool MenuTakesTaps() { return Playtest::ReachOf("StartButton").Point.has_value(); }
};

TEST_F(Lands, TheFifthTicketBringsAllThatAreLeft)
{
    OpenMenuWith(420);
    Credit(8);
    EXPECT_TRUE(MenuTakesTaps());
    // The first four tickets count singly, 421 to 424, and the fifth brings the remaining four,
    // which gives 428.
    Play("wait-text +8\n wait-text 421\n wait-text 424\n advance 0.2\n expect-text 428");
}

TEST_F(Lands, TheLastTicketsBlockTheMenuUntilTheChoiceOpens)
{
    OpenMenuWith(498);
    Credit(5);
    EXPECT_FALSE(MenuTakesTaps());
    // Only two of the five tickets are needed to get from 498 to 500, so the label says +2.
    Play("wait-text +2");

    // The account's values may arrive in the middle of it.
    TicketsController::Instance()->SetTicketsValue(503);
    Play(
        "wait ChooseMapPopup\n expect LandsButtonFxDone 1\n wait ChooseMapPopup/CloseButton\n back\n wait StartButton");
}

TEST_F(Lands, ADauberThatArrivesBeforeTheLastTicketsLeavesTheMenuBlocked)
{
    OpenMenuWith(495);
    // 495 + 5 reaches the goal exactly, so these tickets block the menu as well.
    Credit(5);
    DaubsController::Instance()->PlayGetDauberAnimation(5);
    Play("wait NewDauber\n wait-gone NewDauber\n expect-hidden ChooseMapPopup");
    // The dauber's animation has ended, but the tickets still hold the menu, and one must not
    // release the other's block.
    EXPECT_FALSE(MenuTakesTaps());
    Play("wait ChooseMapPopup/CloseButton\n back\n wait StartButton");
}

TEST_F(Lands, TicketsThatCannotUnlockThemDoNotBlockTheMenu)
{
    // The goal is already reached, so further tickets have nothing to unlock and no popup to wait
    // for.
    OpenMenuWith(500);
    Credit(3);
    EXPECT_TRUE(MenuTakesTaps());
    Play("advance 4\n expect-hidden ChooseMapPopup\n expect-hidden LandsCounter");
}

TEST_F(Lands, TheChoiceCountsTheTicketsOnlyUntilItHasUnlockedTheLands)
{
    // The popup counts up only when the lands were not unlocked before. Having 520 tickets shows
    // as 500/500, capped at the goal.
    const struct
    {
        int Tickets;
        bool UnlockedBefore;
        bool Counts;
        const char* Shows;
        bool ShowsFull;
    } cases[] = {
        {480, false, true, "480/500", false},
        {480, true, false, "480/500", false},
        {520, true, false, "500/500", true},
    };
    OpenMenuWith(0);
    for (const auto& [tickets, unlockedBefore, counts, shows, showsFull] : cases)
    {
        SCOPED_TRACE(testing::Message() << tickets << " tickets, unlocked before: " << unlockedBefore);
        // One game runs all the cases, so both values are set anew before the popup opens.
        UserData::Instance().landsTicketsCount.SetValue(tickets);
        Engine::Preferences::SetInt("LandsFxDone", unlockedBefore ? 1 : 0);
        Play("tap LandsButton\n wait ChooseMapPopup");
        const QPointer<Engine::Popup> popup = Engine::Popups::Topmost();
        session.WaitUntil([&] { return popup->IsShown(); }, "the choice to show");

        // Checked as soon as the popup is shown, since it takes no input only while it counts.
        EXPECT_EQ(popup->property("interactable").toBool(), !counts);
        EXPECT_TRUE(popup->property("floating").toBool());
        // Lets the count finish, so that the text is read at its final value.
        Play("advance 1");
        Play(showsFull ? "expect-visible LandsFullProgress" : "expect-hidden LandsFullProgress");
        Play(std::string("expect-text ") + shows);
        Play("back\n wait-gone ChooseMapPopup");
    }
}

TEST_F(Lands, TheNextGameInTheProcessStartsTheBarAtTheTicketsItHas)
{
    OpenMenuWith(100);
    Play("tap LandsButton\n wait ChooseMapPopup\n advance 2\n back\n wait-gone ChooseMapPopup");
    // The first game has left its bar at 100 in the same process. The second must start from its
    // own 480.
    session.Quit();

    Playtest::Session next;
    Playtest::Run(next, "set PolicyApproved 1\n set TutorialGameCompleted 1\n set Persistent_bingoPoints 1");
    // A bonus received just now is not due for a day, so its popup cannot cover the lands button.
    Engine::Preferences::SetInt("Persistent_dailyBonusReceivedTS", static_cast<int>(Engine::Time::UnixSeconds()));
    Playtest::Run(next, "config landsTicketsTotal 500\n set Persistent_landsTicketsCount 480\n wait LandsButton\n"
                        " tap LandsButton\n wait ChooseMapPopup");
    EXPECT_EQ(Engine::Popups::Topmost()->property("progress").toDouble(), 480);
}

TEST_F(Lands, TheLandsTitleKeepsClearOfTheHelpButtonInEveryLanguage)
{
    OpenMenuWith(0);
    for (const char* language : {"en", "ru", "it", "es", "pt-BR", "fr", "de", "zh-CN", "zh-TW"})
    {
        SCOPED_TRACE(language);
        Play(std::string("language ") + language + "\n tap LandsButton\n wait ChooseMapPopup/HelpButton");
        const auto titles = Playtest::FindVisible("ChooseMapPopup/LandsTitle");
        const auto helps = Playtest::FindVisible("ChooseMapPopup/HelpButton");
        ASSERT_EQ(titles.size(), 1U);
        ASSERT_EQ(helps.size(), 1U);
        const QQuickItem& title = *titles[0];

        // A text that cannot shrink enough to fit spills out of its box, which Qt does not count as truncated.
        EXPECT_LE(title.property("contentWidth").toDouble(), title.width());
        EXPECT_LE(title.property("contentHeight").toDouble(), title.height());
        // The text is centred in its box, so its right end lies half the content past the middle:
        // in a box of 400, a text of 300 ends at 350.
        const double textEnd = (title.width() + title.property("contentWidth").toDouble()) / 2;
        // Seen from the help button, a point to its left has a negative x. Turned round, that is
        // the free space between the two.
        const double gap = -title.mapToItem(helps[0], {textEnd, 0}).x();
        EXPECT_GE(gap, 24) << title.property("text").toString().toStdString();
        Play("back\n wait-gone ChooseMapPopup");
    }
}

TEST_F(Lands, CuttingTheTicketsShortReleasesTheMenu)
{
    OpenMenuWith(498);
    Credit(2);
    TicketsController::Instance()->ResetButtonTickets();
    // 498 + 2 would have blocked the menu until the popup opened. Dropping the flying tickets must
    // lift the block without opening it.
    EXPECT_TRUE(MenuTakesTaps());
    Play("advance 4\n expect-hidden ChooseMapPopup");
}

}
