/*
 * Follows the player from the first start to the menu and into a round, and checks which screen
 * comes up and which buttons work. Saved values and config lines set up the kind of player, and
 * Show makes the menu look at changed values again. Several tests press a second time while the
 * first press is still being carried out, through the handler itself, since a tap might not reach
 * a covered button.
 */
#include "MenuFixture.h"
#include "game/meta/menu/MenuStartUp.h"

#include <fmt/format.h>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace App
{

using MainMenu = MenuFixture;

TEST_F(MainMenu, WithoutConsentOnlyApprovingThePolicyLeadsOn)
{
    Engine::Scope scope;
    int readyEvents = 0;
    // Listens before the script begins, so that an event sent during the start is counted too.
    Corvana::Framework::EventDispatcher::AddListener<AppReadyEvent>(scope, [&](const auto&) { ++readyEvents; });

    // Neither declining the consent, pressing back nor tapping beside the button may get past the
    // policy. PolicyApproved must still be absent after all three.
    Play(R"(consent-required
            wait TestConsent/Decline
            tap TestConsent/Decline
            wait ApproveButton
            back
            tap-at 270 60
            advance 2
            expect-visible PolicyPopup
            expect PolicyApproved absent)");
    EXPECT_FALSE(Round().Started());
    EXPECT_EQ(readyEvents, 0);

    Play("tap ApproveButton\n wait GameView\n expect PolicyApproved 1\n expect FristGameCurrentlyActive 1");
    EXPECT_EQ(readyEvents, 1);
    for (const char* name : {"App ready", "Policy shown", "Policy interact"})
        EXPECT_THAT(Events(name), SizeIs(1)) << name;

    const auto taps = Events("Policy tap");
    // The first tap is the one beside the button and the second the one on ApproveButton. A relX
    // of 0.25 at 270 is the share of a width of 1080.
    ASSERT_THAT(taps, SizeIs(2));
    EXPECT_EQ(taps[0]["-relX"], 0.25);
    EXPECT_THAT(taps[1]["-objects"].get<std::string>(), HasSubstr("ApproveButton > "));
}

// One kind of player at the start. Setup is script lines, Screen is the object to wait for, and
// SlotsTutorialDone is the value expected for TutorialSlotsCompleted, where "absent" means that
// nothing is saved.
struct StartCase
{
    const char* Name;
    const char* Setup;
    const char* Screen;
    const char* SlotsTutorialDone;
};

class MenuStart : public MenuFixture, public testing::WithParamInterface<StartCase>
{
};

TEST_P(MenuStart, ChoosesTheFirstScreenAndWhetherTheTutorialGoesOn)
{
    const auto [name, setup, screen, slotsTutorialDone] = GetParam();
    Play(fmt::format("{}\n wait {}\n expect TutorialSlotsCompleted {}\n expect PolicyApproved 1\n"
                     "expect-hidden BoosterSlotsPopup",
                     setup, screen, slotsTutorialDone));
    EXPECT_THAT(Events("App ready"), SizeIs(1));
    EXPECT_THAT(Events("Policy shown"), IsEmpty());
}

// FromAnotherDevice has progress but no saved approval, and is still expected to end up with
// PolicyApproved 1 and no policy popup. The names become part of the test names, so they have to
// be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Players, MenuStart,
    testing::Values(StartCase{"New", "", "GameView", "absent"},
                    StartCase{"NewWithoutTutorial", "config tutorial false", "GameView", "1"},
                    StartCase{"InMidTutorial",
                              "set PolicyApproved 1\n set Persistent_bingoPoints 1\n set TutorialGameCompleted 1",
                              "PlayHint", "absent"},
                    StartCase{"FromAnotherDevice", "set Persistent_bingoPoints 1", "StartButton", "1"}),
    [](const auto& test) { return test.param.Name; });

TEST_F(MainMenu, WheelButtonShowsWhileSpinsAreLeft)
{
    OpenMenu("config fortuneWheelRewardedCount 2");
    // There is one free spin and, by the config above, two rewarded ones. The button stays while
    // either kind is left. The notifier shows in the row where the free spin is used and a
    // rewarded one remains.
    const struct
    {
        int FreeUsed, RewardedUsed;
        const char *Button, *Notifier;
    } cases[] = {{0, 0, "visible", "hidden"},
                 {0, 2, "visible", "hidden"},
                 {1, 1, "visible", "visible"},
                 {1, 2, "hidden", "hidden"}};
    for (const auto [freeUsed, rewardedUsed, button, notifier] : cases)
    {
        Play(fmt::format("set WheelFreeTriesUsed {}\n set WheelRewardedTriesUsed {}", freeUsed, rewardedUsed));
        Menu().Show();
        Play(fmt::format("advance 2\n expect-{} WheelButton\n expect-{} BonusNotifier\n expect-hidden DailyBonusButton",
                         button, notifier));
    }
}

TEST_F(MainMenu, WithoutTheWheelTheChestsButtonShowsUntilThreeAreOpen)
{
    OpenMenu("config fortuneWheelEnabled false\n set DayliBonusRecieved 2");
    Play("wait BonusNotifier\n expect-visible DailyBonusButton\n expect-hidden WheelButton\n set DayliBonusRecieved 3");
    Menu().Show();
    Play("advance 1\n expect-hidden DailyBonusButton");
}

TEST_F(MainMenu, ASecondPressOnItsWayOutStartsNoSecondRound)
{
    OpenMenu();
    Play("tap StartButton");
    Menu().OnGameEvent("OnMapLevelChipClicked");
    Play("advance 1");
    // Removes the popup of the first press. If the second press had started anything, its own
    // popup would show up in the next step.
    Engine::Destroy(Engine::Popups::Topmost());
    Play("advance 1");
    EXPECT_FALSE(Engine::Popups::IsAnyVisible());
}

TEST_F(MainMenu, SwitchesBetweenTheTwoMapsOfALand)
{
    OpenMenu();
    for (const auto [from, to] : {std::pair{1, 2}, {2, 1}, {3, 4}, {4, 3}})
    {
        Menu().SetMap(from, false);
        Play("tap SwitchMapButton");
        // This press comes while the first switch is still fading. If it counted, the map would go
        // from 1 to 2 and back to 1.
        Menu().OnSwitchMapButtonPressed();
        // The even maps play with 4 cards and the odd ones with 2.
        Play(fmt::format("wait-gone ScreenFader\n expect-text \"{} cards\"", to % 2 == 0 ? 4 : 2));
        EXPECT_EQ(Player().MapInd(), to);
    }
}

TEST_F(MainMenu, PauseKeepsANewPlayerInTheRoundAndReportsTheirTaps)
{
    OpenMenu();
    StartRound();
    Play(R"(set TutorialGameCompleted 0
            tap PauseButton
            wait PausePopup/ContinueButton
            expect-hidden QuitButton
            back
            advance 1
            tap PausePopup/SoundToggle)");
    EXPECT_THAT(Events("Pause tap"), SizeIs(1));

    // With a finished game the player no longer counts as new. The tap on ContinueButton is not
    // reported, so the one event from SoundToggle stays the only one.
    Player().gamesFinished.SetValue(1);
    Play("tap PausePopup/ContinueButton\n wait-gone PausePopup");
    EXPECT_THAT(Events("Pause tap"), SizeIs(1));
}

}
