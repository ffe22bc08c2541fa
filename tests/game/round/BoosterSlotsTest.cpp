/*
 * Covers the booster slots that stand between the menu and a round: how their state is saved and
 * priced, what a spin costs and what the round receives. The SlotRules tests call the rules
 * directly, and the BoosterSlots tests go through the popup that StartButton opens. Spins are paid
 * in coins and a missing charm with a skip, so most checks compare the player's balance after a
 * tap.
 */
#include "engine/scene/Geometry.h"
#include "game/round/MenuFixture.h"
#include "game/round/slots/BoosterSlotsPopup.h"
#include "game/round/slots/SlotRules.h"
#include "playtest/hands/Eyes.h"

#include <map>

namespace App
{
namespace
{

using enum BoosterType;
using testing::ElementsAre;

TEST(SlotRules, ReadsWhateverWasSaved)
{
    // The text is a list of pairs, booster then count. A last number without a partner is dropped,
    // as the 4 in "2;1;4" is. Counts are held to 0 to 3, so -4 becomes 0 and 99 becomes 3. An
    // unknown or unreadable booster empties its slot but keeps its place, and a count too large
    // for an int reads as 0.
    const std::pair<const char*, std::vector<SlotState>> cases[] = {
        {"1;2;0;0;6;3", {{Key, 2}, {None, 0}, {Bingo, 3}}},
        {"", {}},
        {"2;1;4", {{Coin, 1}}},
        {"1;-4;2;99", {{Key, 0}, {Coin, 3}}},
        {"77;1;9;1;0;3", {{}, {}, {}}},
        {"x;1;3;99999999999", {{}, {Ball, 0}}},
    };
    for (const auto& [saved, wheels] : cases)
        EXPECT_EQ(SlotRules::Parse(saved), wheels) << saved;
    EXPECT_EQ(SlotRules::Format(cases[0].second), cases[0].first);
}

TEST(SlotRules, PricesACardCountOutsideTheTableAsTheNearestOne)
{
    EXPECT_EQ(SlotRules::SpinPrice(0, 0), 5);
    EXPECT_EQ(SlotRules::SpinPrice(9, 2), 40);
}

TEST(SlotRules, GivesNoExtraBallToAFixedGame)
{
    for (const bool fixedGame : {false, true})
    {
        std::map<BoosterType, int> counts;
        for (int spin = 0; spin < 2500; ++spin)
            ++counts[SlotRules::GetRandomBooster(fixedGame)];
        // The size has to be checked before the next line, because counts[Ball] adds an entry when
        // there is none and would turn 5 into 6.
        EXPECT_EQ(counts.size(), fixedGame ? 5u : 6u);
        // An even choice among six gives about 417 of 2500, well inside 330 to 470. A fixed game
        // has no tolerance at all.
        EXPECT_NEAR(counts[Ball], fixedGame ? 0 : 400, fixedGame ? 0 : 70);
    }
}

class BoosterSlots : public MenuFixture
{
protected:
    void OpenSlots(const std::string& setup)
    {
        OpenMenu("set Persistent_gamesCount 4\n" + setup);
        Play("tap StartButton\n wait BoosterSlotsPopup/CloseButton");
    }
};

TEST_F(BoosterSlots, SellThreeSpinsAWheelAtRisingPrices)
{
    OpenSlots("set Persistent_coins 100");
    // The three spins cost 10, 15 and 20 coins. Pressing back during a spin must not close the
    // popup.
    for (const int coinsLeft : {90, 75, 55})
    {
        Play("tap Slot#1/Spin\n back\n advance 1\n expect-visible BoosterSlotsPopup");
        EXPECT_EQ(Player().coins, coinsLeft);
    }
    Play("expect-hidden Slot#1/Spin");
    EXPECT_EQ(Round().BoosterRolls(), 3);
    EXPECT_EQ(Events("Booster roll").size(), 3u);
}

TEST_F(BoosterSlots, SendAPlayerWithoutCoinsToTheStore)
{
    OpenSlots("config skipsEnabled false\n set Persistent_coins 9");
    Play("tap Slot/Spin\n wait TestPurchase/Buy\n expect BoosterSlots absent");
    EXPECT_EQ(Player().coins, 9);
}

TEST_F(BoosterSlots, HandTheBoostersAndTheCharmToOneRound)
{
    OpenSlots("set BoosterSlots \"1;2;0;0;6;3\"\n set Persistent_luckyCharmCount 2");
    const int charms = Player().luckyCharmCount;
    Play("tap UseCharm\n expect-visible CharmActive");
    EXPECT_EQ(Player().luckyCharmCount, charms - 1);

    auto* popup = qobject_cast<BoosterSlotsPopup*>(Engine::Popups::Topmost());
    popup->OnButtonPlayPressed();
    // The saved slots hold Key, nothing and Bingo. The empty slot adds no booster, and the charm
    // in use comes last as Clover.
    EXPECT_THAT(Round().mAdditionalLevelBoosters, ElementsAre(Key, Bingo, Clover));
    // Further presses on the way out must not start a second game, which the single event below
    // confirms.
    popup->OnButtonPlayPressed();
    popup->OnButtonClosePressed();

    Play("wait PauseButton\n advance 3\n expect BoosterSlots absent\n expect-hidden StartButton");
    EXPECT_EQ(Events("Game start").size(), 1u);
}

TEST_F(BoosterSlots, SellTheCharmForASkip)
{
    OpenSlots("config luckyCharmCountOnStart 0\n set Persistent_skips 2");
    Play("tap BuyCharmPress\n expect CloverIsActive 1");
    // The bought charm goes straight into use, so the skip is spent while the count of charms
    // stays at 0.
    EXPECT_EQ(Player().skips, 1);
    EXPECT_EQ(Player().luckyCharmCount, 0);
}

TEST_F(BoosterSlots, StayWhereTheyAreWhenTheFirstSpinEndsTheTutorial)
{
    OpenSlots("set TutorialGameCompleted 1\n set Persistent_coins 100");
    Play("wait SlotsTutorial/Spin\n advance 1");
    const auto closeButton = [] {
        return Engine::StagePosition(*Playtest::FindVisible("BoosterSlotsPopup/CloseButton").at(0));
    };
    const QPointF before = closeButton();
    Play("tap Slot#2/Spin\n advance 2\n expect-visible PlayButton\n expect TutorialSlotsCompleted 1");
    EXPECT_DOUBLE_EQ(closeButton().y(), before.y());
}

TEST_F(BoosterSlots, DoNotHoldAPennilessPlayerInTheTutorial)
{
    OpenSlots("set TutorialGameCompleted 1\n set Persistent_coins 1");
    // One coin pays for no spin, so PlayButton has to work although the tutorial is not completed.
    Play("expect TutorialSlotsCompleted absent\n tap PlayButton\n wait PauseButton");
}

}
}
