/*
 * Checks the names and properties under which game events reach the trackers. Tests call the
 * analytics hub as the game would and then read back what was recorded with Events, which can also
 * be asked for one particular tracker. Names and keys are compared letter by letter, because
 * reports are built on them.
 */
#include "game/shell/analytics/AnalyticsService.h"

#include "ServicesTest.h"
#include "game/shell/analytics/TrackerFactories.h"
#include "sdk/Attribution.h"

namespace App
{
namespace
{

using testing::ElementsAre;
using testing::SizeIs;

class GameEvents : public ServicesTest
{
protected:
    static AnalyticsService& Hub() { return *Services::AnalyticsService(); }
};

TEST_F(GameEvents, ARoundKeepsTheNumberItStartedWith)
{
    Start("set GameSpeed 4\nset CloverIsActive 1");
    Player().totalGamesCount.SetValue(5);
    Player().SetMapInd(2);
    Hub().TrackGameStart(4, 2, 0.5f, true, 3, 1);
    // The count moves on while the round is running, yet the finish must still report 5, the
    // number that was stored at the start.
    Player().totalGamesCount.Increase(1);
    // One event is sent per bingo, so a call with 3 and a call with 0 make three in all. Times
    // lose their fraction: 12.9 is reported as 12.
    Hub().TrackBingo(4, 2, 0.5f, 3, 12.9f, 1);
    Hub().TrackBingo(4, 2, 0.5f, 0, 13, 1);
    Hub().TrackGameFinish(4, 2, 0.5f, true, 6, 7, 8, 12.9f, 3.5f, 9, 10, 1);

    EXPECT_EQ(Hub().sessionGameStarts(), 1);
    EXPECT_THAT(Events("Game start"), ElementsAre(HasProperties(R"({"cards": 4, "boosters": 2, "game_speed": 4,
        "count": 5, "luck": 0.5, "lucky_charm_activated": 1, "map": 1, "boosterRolls": 3, "internet_status": 0})")));
    EXPECT_THAT(Events("Bingo collected"), SizeIs(3));
    EXPECT_THAT(Events("Game finish"), ElementsAre(HasProperties(R"({"count": 5, "bingo": 6, "keys": 7, "coins": 8,
        "time_active": 12, "time_final": 3, "puzzles": 9, "tickets": 10, "voiceType": 1})")));
}

TEST_F(GameEvents, OnlyTheTenthRoundIsAttributedWhetherFinishedOrLeft)
{
    Start();
    // The rounds just before the tenth are left in the same way, so a looser condition would
    // attribute more than one.
    for (const int played : {8, 9, 10})
    {
        Player().totalGamesCount.SetValue(played);
        Hub().TrackGameStart(1, 0, 0, false, 0, 0);
        Hub().TrackGameLeave(1, 0, 0, false, 0, 0, 0, 1, 0);
    }
    EXPECT_THAT(Events("Game leave"), SizeIs(3));
    EXPECT_THAT(Events(AttributionTrackerFactory::EVENT_ROUND_10_COMPLETED, Sdk::IAttribution::NAME), SizeIs(1));
}

TEST_F(GameEvents, CarryTheKeysThatDashboardsKnow)
{
    // Sets how pictures are numbered across galleries. Gallery 3 is reported as 2, counted from
    // zero, so its picture 4 becomes 2 * 9 + 4 = 22.
    Start("config galleryImagesPerMap 9");
    Hub().TrackMatchFound(2, 3, 40, 5, 6, 7, 8.9f, 1);
    Hub().TrackPictureCompleted(3, 4);
    Hub().TrackWindowShown("PausePopUp", {{"x", 5}});
    Hub().TrackWheelUsedPrize("coins", "free", 50);
    Hub().TrackPolicyShown();
    // The cast selects the framework's method of the same name, which sends "Policy Shown" with a
    // capital S. Both spellings are expected as separate events.
    static_cast<Corvana::Framework::IPolicyAnalyticsTracker&>(Hub()).TrackPolicyShown();

    for (const auto& [name, properties] : {
             // The trailing spaces in two of the keys are part of the names and must stay.
             std::pair{"Match found",
                       R"({"matchesFound": 3, "ballsProgress ": 40, "voiceType ": 1, "time_active": 8})"},
             {"Picture completed", R"({"galleryId": 2, "pictureId": 4, "globalId": 22})"},
             {"Window shown", R"({"type": "PausePopUp", "x": 5})"},
             {"Wheel prize", R"({"prize": "coins", "amount": 50, "source": "free"})"},
             {"Policy shown", "{}"},
             {"Policy Shown", "{}"},
             {"App Load Process", "{}"},
         })
    {
        EXPECT_THAT(Events(name), ElementsAre(HasProperties(properties))) << name;
    }
}

}
}
