/*
 * Checks what the menu does when the player comes back from a round: level popups, gifts, tickets,
 * lands and the request for a rating. A test puts the round's winnings into the player or the
 * GameController and then calls Show, which starts the steps. ReturnToMenu closes the popups and
 * waits for OnLevelCompleted, the event that ends the steps, while tests that look at the moments
 * in between call Show themselves. Order matters throughout, because levels are celebrated first
 * and the rating waits for the tickets to land.
 */
#include "MenuFixture.h"
#include "game/meta/lands/MapButton.h"
#include "game/round/level/UserLevelController.h"
#include "game/round/rewards/OwedPrize.h"
#include "game/shell/events/EventController.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

using testing::SizeIs;

namespace App
{

// Engine::Scoped makes the fixture an owner that the event listener can be tied to.
class PostRound : public MenuFixture, public Engine::Scoped
{
protected:
    void OpenMenu(const std::string& setup = {})
    {
        // The listener is added after the menu has opened, so passes made during the start are not
        // counted and the counter begins at 0.
        MenuFixture::OpenMenu(setup);
        EventController::AddListener(EventMessage::OnLevelCompleted, this, &PostRound::OnPass);
    }

    /// Closes whatever comes, until the steps have ended. Gives the popups' names.
    std::vector<std::string> ReturnToMenu()
    {
        std::vector<std::string> seen;
        // Taken before Show, so that a pass which ends at once is noticed as well.
        const int before = passes;
        Menu().Show();
        // The condition does work of its own: each time it is asked, it notes and hides the top
        // popup if that is fully shown. A popup still on its way in is left for a later call. The
        // steps wait for their popups to close, so without this they would not end.
        session.WaitUntil(
            [&] {
                if (Engine::Popup* popup = Engine::Popups::Topmost(); popup && popup->IsShown())
                {
                    seen.push_back(popup->objectName().toStdString());
                    popup->Hide();
                }
                return passes > before;
            },
            "the steps after a round");
        return seen;
    }

    void OnPass() { ++passes; }

    // Counts the finished runs of the steps. It only grows, so ReturnToMenu compares it with an
    // earlier value.
    int passes = 0;
};

TEST_F(PostRound, CelebratesEachLevelOfAJumpAndOnlyThenPaysTheRest)
{
    OpenMenu("config mineLevel 4\n config galleryLevel 3\n set Persistent_landsTicketsCount 10");
    // The player starts with 1 point at level 2, and 8 points reach level 5. That is three levels
    // in one jump and so three popups, for levels 3, 4 and 5.
    Player().IncreaseBingoPoints(7);
    Round().mLevelTickets = 3;

    EXPECT_EQ(ReturnToMenu(), std::vector<std::string>(3, "NewLevelPopup"));
    EXPECT_EQ(Player().userLevel, 5);
    EXPECT_FALSE(Menu().LevelUp());
    EXPECT_EQ(passes, 1);
    // The 10 saved tickets and the 3 of the round.
    EXPECT_EQ(Player().landsTicketsCount, 13);
    EXPECT_THAT(Events("Level up"), SizeIs(3));
    EXPECT_THAT(Events("Gallery opened"), SizeIs(1));
    Play("expect-visible HousingNotifier\n expect HousingFxDone 1\n expect GalleryFxDone 1");
}

TEST_F(PostRound, TheLevelBarAndItsMedalBeginEachNewLevelEmptyAsTheMapWalksOnToIt)
{
    OpenMenu();
    const auto bar = [] { return Menu().property("bingoPointsProgress").value<QObject*>(); };
    const auto barText = [&] { return bar()->property("text").toString().toStdString(); };
    // The points needed to get from this level to the next, which is what the bar shows after the
    // slash.
    const auto range = [](int level) {
        return UserLevelController::GetLevelPoints(level + 1) - UserLevelController::GetLevelPoints(level);
    };
    // Levels 3 and 4 at once, and a point into level 4.
    Player().IncreaseBingoPoints(UserLevelController::GetLevelPoints(4) + 1 - Player().GetBingoPoints());

    Menu().Show();
    for (const int level : {3, 4})
    {
        SCOPED_TRACE(level);
        Play("wait NewLevelPopup/Take");
        // While the popup for a level is open, the bar still belongs to the level below and is
        // full. For level 3 it shows the whole range of level 2 on both sides of the slash.
        EXPECT_EQ(barText(), fmt::format("{0}/{0}", range(level - 1)));
        EXPECT_EQ(Menu().property("userLevel").toInt(), level - 1) << "the medal names the level that the bar fills";
        Play("back\n wait-gone NewLevelPopup\n advance 0.3");
        // Closing the popup does not end the level-up. The bar and medal already belong to the new
        // level while the map is still walking.
        ASSERT_TRUE(Menu().LevelUp());
        EXPECT_EQ(barText(), fmt::format("0/{}", range(level)));
        EXPECT_EQ(Menu().property("userLevel").toInt(), level);
        EXPECT_EQ(bar()->property("fraction").toFloat(), 0) << "so that the next level's bar fills from empty";
    }
    session.WaitUntil([] { return !Menu().LevelUp(); }, "the map to walk on");
    Play("advance 0.3");
    // The one point beyond level 4 appears after the last walk has ended.
    EXPECT_EQ(barText(), fmt::format("1/{}", range(4)));
}

TEST_F(PostRound, TheHandOnPlayWaitsUntilTheMenuWouldTakeTheTap)
{
    // Past the tutorial's round, with the lesson of the booster slots still to come.
    OpenMenu("set TutorialGameCompleted 1");
    // The hand and the hint belong together, so both are checked for the same state.
    const auto expectPointer = [&](const char* shown) {
        Play(fmt::format("expect-{0} PlayPointer\n expect-{0} PlayHint", shown));
    };
    expectPointer("visible");

    // Levels 3 and 4 at once: neither the bars that fill, the popups, nor the map that walks on between them.
    Player().IncreaseBingoPoints(UserLevelController::GetLevelPoints(4) - Player().GetBingoPoints());
    Menu().Show();
    for (const int level : {3, 4})
    {
        SCOPED_TRACE(level);
        // Looks at the time before the popup, when the bar is still filling.
        Play("advance 0.5");
        expectPointer("hidden");
        Play("wait NewLevelPopup/Take");
        expectPointer("hidden");
        Play("back\n wait-gone NewLevelPopup\n advance 0.3");
        expectPointer("hidden");
    }
    session.WaitUntil([] { return !Menu().LevelUp(); }, "the map to walk on");
    Play("advance 0.3");
    expectPointer("visible");

    Play("tap SettingsButton\n wait OptionsPopup");
    expectPointer("hidden");
    Play("back\n wait-gone OptionsPopup\n advance 0.3");
    expectPointer("visible");
    // Without a popup or a level-up, a menu that takes no input is enough to hide the hand.
    Menu().SetInteractable(false);
    Play("advance 0.1");
    expectPointer("hidden");
    Menu().SetInteractable(true);
    Play("advance 0.1");
    expectPointer("visible");

    Play("set TutorialSlotsCompleted 1");
    Menu().Show();
    Play("advance 0.3");
    expectPointer("hidden");

    // The lesson's step is told each time the menu comes in while the lesson waits, not each time the hand comes back.
    const auto steps = Events("Tutorial");
    // The two are the opening of the menu and the first Show. The popups and the switch of
    // SetInteractable bring the hand back without a new step, and the last Show comes after the
    // lesson was marked as completed.
    EXPECT_EQ(std::ranges::count(steps, Engine::Json("TUTORIAL_STEP_5_MAIN_MENU"),
                                 [](const Engine::Json& step) { return step["type"]; }),
              2);
}

TEST_F(PostRound, ALevelUpIgnoresTheButtonsAndOutlastsAnUpdateFromTheBackend)
{
    OpenMenu();
    Player().IncreaseBingoPoints(2);
    Menu().Show();
    // The taps and back all fall within the level-up. None may open a popup, leave the menu or
    // change the map.
    Play("tap StartButton\n tap SettingsButton\n tap SwitchMapButton\n tap FreeCoinsButton\n back\n advance 0.3");
    EXPECT_TRUE(Menu().IsMenuVisible());
    EXPECT_FALSE(Engine::Popups::IsAnyVisible());
    EXPECT_EQ(Player().MapInd(), 1);

    // A refresh now must not lose the celebration, so the popup still has to come.
    Menu().Refresh(true, true);
    Play("wait NewLevelPopup 2");
}

TEST_F(PostRound, PointsThatReachTheEndOfTheirRangeCelebrateOnlyTheLevelsTheyReach)
{
    // Past the table every level costs the same, so the levels go on beyond what points can count.
    constexpr int MOST = std::numeric_limits<int>::max();
    OpenMenu("set Persistent_bingoPoints 2147483600");
    // Read before the points are added, as the number of popups expected below is the difference
    // between the two levels.
    const int before = Player().userLevel;
    Player().IncreaseBingoPoints(100);
    // 2147483600 + 100 would be 53 beyond the largest int. The points stop at that limit instead
    // of wrapping round to a negative number.
    ASSERT_EQ(Player().GetBingoPoints(), MOST);

    const int reached = UserLevelController::GetLevel(MOST);
    EXPECT_EQ(ReturnToMenu(), std::vector<std::string>(reached - before, "NewLevelPopup"));
    EXPECT_EQ(Player().userLevel, reached);
    EXPECT_FALSE(Menu().LevelUp());
}

TEST_F(PostRound, ADebtOfMorePointsThanAnyPrizeOwesCelebratesOnlyTheLevelsThatAPrizeCanReach)
{
    // Saved by an earlier run as an edit or damage left it: some two thousand levels.
    OpenMenu(R"(set Persistent_coins 100
                set OwedPrizes "{\"x\":{\"location\":\"WinPopup\",\"map\":1,\"points\":20000}}")");
    // The saved debt of 20000 is cut to the most that a prize may owe, and the 1 is the point that
    // the fixture starts with.
    ASSERT_EQ(Player().GetBingoPoints(), 1 + OwedPrize::MOST_POINTS);

    const int reached = UserLevelController::GetLevel(Player().GetBingoPoints());
    // The player begins at level 2, so the popups run from level 3 up to the one reached.
    EXPECT_EQ(ReturnToMenu(), std::vector<std::string>(reached - 2, "NewLevelPopup"));
    EXPECT_EQ(Player().userLevel, reached);

    // The popups were put away without taking their coins, which stay owed to the next start, once for each level.
    int rewards = 0;
    for (int level = 3; level <= reached; ++level)
        rewards += UserLevelController::GetLevelFinishReward(level);
    // The second call must find nothing left to pay. If it paid again, the coins below would be
    // too many.
    OwedPrize::PayLeftovers();
    OwedPrize::PayLeftovers();
    EXPECT_EQ(Player().coins, 100 + rewards);
    Play("expect OwedPrizes absent");
}

TEST_F(PostRound, GiftsAssembleHousingItemsPartByPart)
{
    OpenMenu();
    // Two gifts move the collection on by one part in these rows. The first item is complete with
    // one part and the second with two, while the tenth and the twentieth take ten. With all 20
    // items collected no popup comes, but the gifts are still used up.
    const struct
    {
        int Items, Parts, ItemsAfter, PartsAfter;
        std::vector<std::string> Popups;
    } cases[] = {
        {0, 0, 1, 0, {"ArtifactWindowComplete"}},   {1, 0, 1, 1, {"ArtifactWindowParts"}},
        {1, 1, 2, 0, {"ArtifactWindowComplete"}},   {9, 9, 10, 0, {"ArtifactWindowComplete"}},
        {19, 9, 20, 0, {"ArtifactWindowComplete"}}, {20, 0, 20, 0, {}},
    };
    for (const auto& [items, parts, itemsAfter, partsAfter, popups] : cases)
    {
        SCOPED_TRACE(testing::Message() << items << " items and " << parts << " parts");
        Player().housingItemsCollected.SetValue(items);
        Player().housingItemPartsCollected.SetValue(parts);
        Round().mLevelGifts = 2;

        EXPECT_EQ(ReturnToMenu(), popups);
        EXPECT_EQ(Player().housingItemsCollected, itemsAfter);
        EXPECT_EQ(Player().housingItemPartsCollected, partsAfter);
        EXPECT_EQ(Round().mLevelGifts, 0);
    }
    const auto houses = Events("House completed");
    // The houses are completed by the rows that reach 10 and 20 items, and are numbered from 0.
    ASSERT_THAT(houses, SizeIs(2));
    EXPECT_EQ(houses[0]["house"], 0);
    EXPECT_EQ(houses[1]["house"], 1);
}

TEST_F(PostRound, ReportsTheLandsOpenedOnce)
{
    OpenMenu("config landsTicketsTotal 10\n set Persistent_landsTicketsCount 5");
    // Three tickets a time take 5 to 8, 11 and 14. The total of 10 is passed on the second return,
    // and the third must not report it again.
    for (const auto [total, opened] : {std::pair{8, 0}, {11, 1}, {14, 1}})
    {
        Round().mLevelTickets = 3;
        ReturnToMenu();
        EXPECT_EQ(Player().landsTicketsCount, total);
        EXPECT_THAT(Events("Lands opened"), SizeIs(opened));
    }
}

TEST_F(PostRound, AsksForARatingAfterARoundOfThisRunButNotOverAGift)
{
    OpenMenu("set Persistent_totalGamesCount 4\n config ad_roundForInters 99");
    // No round has been played since the start, so the saved count of 4 games alone does not bring
    // the question.
    ReturnToMenu();
    Play("expect rateUsGames absent");

    StartRound();
    // The gift opens a popup of its own, and the question is put off to the next return.
    Round().mLevelGifts = 1;
    ReturnToMenu();
    Play("expect rateUsGames absent");

    ReturnToMenu();
    Play("wait TestReview\n expect rateUsGames 39");
}

TEST_F(PostRound, AsksForARatingOnlyOnceTheTicketsHaveLanded)
{
    OpenMenu("set Persistent_totalGamesCount 4\n config ad_roundForInters 99\n config landsTicketsTotal 500\n "
             "set Persistent_landsTicketsCount 5");
    const MapButton& lands = *Engine::FindComponents<MapButton>().at(0);
    StartRound();
    Round().mLevelTickets = 3;
    ReturnToMenu();
    // The steps have ended but the tickets are still flying, so the button shows the old 5. It
    // reaches 8, with no income left over, by the time the question appears.
    EXPECT_EQ(lands.property("ticketsCount").toInt(), 5);
    Play("expect-hidden TestReview\n wait TestReview\n expect rateUsGames 39");
    EXPECT_EQ(lands.property("ticketsCount").toInt(), 8);
    EXPECT_EQ(lands.property("income").toInt(), 0);

    // A player who goes on into the next round before the tickets have landed is asked after a later one.
    Play("tap TestReview/NotNow\n unset rateUsGames");
    Round().mLevelTickets = 3;
    ReturnToMenu();
    // The player leaves for the booster slots after a short wait. The longer advance there gives a
    // late question time to appear, which it must not.
    Play("advance 1\n tap StartButton\n wait BoosterSlotsPopup/CloseButton\n advance 3\n expect-hidden TestReview\n "
         "expect rateUsGames absent\n tap BoosterSlotsPopup/CloseButton\n wait-gone BoosterSlotsPopup");
    ReturnToMenu();
    Play("wait TestReview\n expect rateUsGames 39");
}

TEST_F(PostRound, AsksForARatingOnceThoughTheMenuRefreshesWhileTheTicketsFly)
{
    OpenMenu("set Persistent_totalGamesCount 4\n config ad_roundForInters 99\n config landsTicketsTotal 500\n "
             "set Persistent_landsTicketsCount 5");
    StartRound();
    Round().mLevelTickets = 3;
    ReturnToMenu();
    // Comes while the tickets are in the air and must not ask a second time. The advance of 3
    // after the question leaves room for a repeat to show itself.
    Menu().Refresh(true, false);
    Play("wait TestReview\n advance 3\n expect rateUsGames 39");
    EXPECT_THAT(Events("Native store review dialog called"), SizeIs(1));
}

TEST_F(PostRound, AsksForARatingOverTheShopAfterAPurchase)
{
    // A rateUsGames of 99 holds the question back on the return from the round. Setting it to 4
    // later lets the purchase bring it up.
    OpenMenu("set Persistent_totalGamesCount 4\n set rateUsGames 99\n config ad_roundForInters 99");
    StartRound();
    ReturnToMenu();
    Play("set rateUsGames 4\n tap ShopButton\n wait ShopPopup/CloseButton");
    Menu().BuyIAP("bingo_coins_1000", "ShopPopup");
    Play("wait TestPurchase/Buy\n tap TestPurchase/Buy\n wait TestReview\n expect rateUsGames 39\n "
         "expect-visible ShopPopup");
}

TEST_F(PostRound, ARefreshInTheMiddleOfARoundPaysNothingOut)
{
    OpenMenu("set Persistent_landsTicketsCount 5");
    StartRound();
    Round().mLevelGifts = 1;
    Round().mLevelTickets = 2;

    // A change of language and a gain of coins both reach the menu while the round is running. The
    // gift and the tickets have to stay with the round, as they are paid out on the return from
    // it.
    Play("language de");
    Menu().AddCurrency(100, "test");
    Play("advance 1");
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(Round().mLevelGifts, 1);
    EXPECT_EQ(Player().landsTicketsCount, 5);
    EXPECT_FALSE(Engine::Popups::IsAnyVisible());
}

}
