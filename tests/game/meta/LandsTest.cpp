#include "game/meta/daubers/DaubsController.h"
#include "game/meta/lands/TicketsController.h"
#include "game/shell/RunningGame.h"
#include "game/shell/player/UserData.h"
#include "playtest/hands/Eyes.h"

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

    static void Credit(int tickets)
    {
        UserData::Instance().landsTicketsCount.Increase(tickets);
        TicketsController::Instance()->ShowTicketIncomeAnim(tickets);
    }

    static bool MenuTakesTaps() { return Playtest::ReachOf("StartButton").Point.has_value(); }
};

TEST_F(Lands, TheFifthTicketBringsAllThatAreLeft)
{
    OpenMenuWith(420);
    Credit(8);
    EXPECT_TRUE(MenuTakesTaps());
    Play("wait-text +8\n wait-text 421\n wait-text 424\n advance 0.2\n expect-text 428");
}

TEST_F(Lands, TheLastTicketsBlockTheMenuUntilTheChoiceOpens)
{
    OpenMenuWith(498);
    Credit(5);
    EXPECT_FALSE(MenuTakesTaps());
    Play("wait-text +2");

    // The account's values may arrive in the middle of it.
    TicketsController::Instance()->SetTicketsValue(503);
    Play(
        "wait ChooseMapPopup\n expect LandsButtonFxDone 1\n wait ChooseMapPopup/CloseButton\n back\n wait StartButton");
}

TEST_F(Lands, ADauberThatArrivesBeforeTheLastTicketsLeavesTheMenuBlocked)
{
    OpenMenuWith(495);
    Credit(5);
    DaubsController::Instance()->PlayGetDauberAnimation(5);
    Play("wait NewDauber\n wait-gone NewDauber\n expect-hidden ChooseMapPopup");
    EXPECT_FALSE(MenuTakesTaps());
    Play("wait ChooseMapPopup/CloseButton\n back\n wait StartButton");
}

TEST_F(Lands, TicketsThatCannotUnlockThemDoNotBlockTheMenu)
{
    OpenMenuWith(500);
    Credit(3);
    EXPECT_TRUE(MenuTakesTaps());
    Play("advance 4\n expect-hidden ChooseMapPopup\n expect-hidden LandsCounter");
}

TEST_F(Lands, CuttingTheTicketsShortReleasesTheMenu)
{
    OpenMenuWith(498);
    Credit(2);
    TicketsController::Instance()->ResetButtonTickets();
    EXPECT_TRUE(MenuTakesTaps());
    Play("advance 4\n expect-hidden ChooseMapPopup");
}

}
