#include "MenuFixture.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/events/EventController.h"

#include <fmt/format.h>

using testing::SizeIs;

namespace App
{

class PostRound : public MenuFixture, public Engine::Scoped
{
protected:
    void OpenMenu(const std::string& setup = {})
    {
        MenuFixture::OpenMenu(setup);
        EventController::AddListener(EventMessage::OnLevelCompleted, this, &PostRound::OnPass);
    }

    /// Closes whatever comes, until the steps have ended. Gives the popups' names.
    std::vector<std::string> ReturnToMenu()
    {
        std::vector<std::string> seen;
        const int before = passes;
        Menu().Show();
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

    int passes = 0;
};

TEST_F(PostRound, CelebratesEachLevelOfAJumpAndOnlyThenPaysTheRest)
{
    OpenMenu("config mineLevel 4\n config galleryLevel 3\n set Persistent_landsTicketsCount 10");
    Player().IncreaseBingoPoints(7);
    Round().mLevelTickets = 3;

    EXPECT_EQ(ReturnToMenu(), std::vector<std::string>(3, "NewLevelPopup"));
    EXPECT_EQ(Player().userLevel, 5);
    EXPECT_FALSE(Menu().LevelUp());
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(Player().landsTicketsCount, 13);
    EXPECT_THAT(Events("Level up"), SizeIs(3));
    EXPECT_THAT(Events("Gallery opened"), SizeIs(1));
    Play("expect-visible HousingNotifier\n expect HousingFxDone 1\n expect GalleryFxDone 1");
}

TEST_F(PostRound, TheLevelBarBeginsTheNewLevelAsTheMapWalksOnToIt)
{
    OpenMenu();
    const auto barText = [] {
        return Menu().property("bingoPointsProgress").value<QObject*>()->property("text").toString().toStdString();
    };
    const int start = UserLevelController::GetLevelPoints(3);
    const int range = UserLevelController::GetLevelPoints(4) - start;
    Player().IncreaseBingoPoints(start - Player().GetBingoPoints());

    Menu().Show();
    Play("wait NewLevelPopup/Take");
    EXPECT_EQ(barText(), fmt::format("{0}/{0}", start - UserLevelController::GetLevelPoints(2)));
    Play("back\n wait-gone NewLevelPopup\n advance 0.3");
    ASSERT_TRUE(Menu().LevelUp());
    EXPECT_EQ(barText(), fmt::format("0/{}", range));
    session.WaitUntil([] { return !Menu().LevelUp(); }, "the map to walk on");
    EXPECT_EQ(barText(), fmt::format("0/{}", range));
}

TEST_F(PostRound, ALevelUpIgnoresTheButtonsAndOutlastsAnUpdateFromTheBackend)
{
    OpenMenu();
    Player().IncreaseBingoPoints(2);
    Menu().Show();
    Play("tap StartButton\n tap SettingsButton\n tap SwitchMapButton\n tap FreeCoinsButton\n back\n advance 0.3");
    EXPECT_TRUE(Menu().IsMenuVisible());
    EXPECT_FALSE(Engine::Popups::IsAnyVisible());
    EXPECT_EQ(Player().MapInd(), 1);

    Menu().Refresh(true, true);
    Play("wait NewLevelPopup 2");
}

TEST_F(PostRound, GiftsAssembleHousingItemsPartByPart)
{
    OpenMenu();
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
    ASSERT_THAT(houses, SizeIs(2));
    EXPECT_EQ(houses[0]["house"], 0);
    EXPECT_EQ(houses[1]["house"], 1);
}

TEST_F(PostRound, ReportsTheLandsOpenedOnce)
{
    OpenMenu("config landsTicketsTotal 10\n set Persistent_landsTicketsCount 5");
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
    ReturnToMenu();
    Play("expect rateUsGames absent");

    StartRound();
    Round().mLevelGifts = 1;
    ReturnToMenu();
    Play("expect rateUsGames absent");

    ReturnToMenu();
    Play("wait TestReview\n expect rateUsGames 39");
}

TEST_F(PostRound, ARefreshInTheMiddleOfARoundPaysNothingOut)
{
    OpenMenu("set Persistent_landsTicketsCount 5");
    StartRound();
    Round().mLevelGifts = 1;
    Round().mLevelTickets = 2;

    Play("language de");
    Menu().AddCurrency(100, "test");
    Play("advance 1");
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(Round().mLevelGifts, 1);
    EXPECT_EQ(Player().landsTicketsCount, 5);
    EXPECT_FALSE(Engine::Popups::IsAnyVisible());
}

}
