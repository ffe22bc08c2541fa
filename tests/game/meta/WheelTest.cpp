/*
 * Checks where the wheel stops, what it pays and what its spins cost. The rules are tested alone
 * with plain numbers, while the Wheel tests play the popup in the running game. They read the
 * prize from the sector painted on top and compare it with the player's holdings, so the picture
 * and the payment have to agree.
 */
#include "engine/scene/Geometry.h"
#include "engine/scene/Stage.h"
#include "game/meta/wheel/WheelController.h"
#include "game/meta/wheel/WheelRewardsPopup.h"
#include "game/meta/wheel/WheelRules.h"
#include "game/meta/wheel/WheelSector.h"
#include "game/round/MenuFixture.h"

#include <algorithm>

namespace App
{
namespace
{

TEST(WheelRules, ASpinTurnsForwardsAndEndsOnItsSector)
{
    for (int spin = 0; spin < 1200; ++spin)
    {
        // The start angle steps by 7 degrees, which shares no factor with 360, so the loop passes
        // through all the whole degrees. Spin 100, for example, starts from 700 % 360 = 340.
        const int sector = spin % WheelRules::SECTORS;
        const double from = spin * 7 % 360;
        const double to = WheelRules::SpinTarget(from, sector, 2.5f, 3.5f);
        EXPECT_EQ(WheelRules::SectorUnderPointer(to), sector);
        EXPECT_GT(to, from + 360);
    }
}

class Wheel : public MenuFixture
{
protected:
    void OpenWheel(const std::string& setup)
    {
        OpenMenu(setup);
        Menu().ShowWheelPopup();
        Play("wait FreeSpin\n expect-hidden WheelPopup/CloseButton");
    }

    /// What is painted on the sector that is highest on the screen.
    static std::pair<QString, int> PrizeUnderPointer()
    {
        const auto sectors = Engine::ComponentsIn<WheelSector>(Engine::Stage::Current().Root());
        const auto depth = [](const WheelSector* sector) { return Engine::StagePosition(*sector).y(); };
        // Stage y grows downwards, so the smallest y belongs to the highest sector.
        const WheelSector* top = std::ranges::min(sectors, {}, depth);
        return {top->property("icon").toString(), top->property("rewardValueText").toInt()};
    }

    static std::map<QString, int> Holdings()
    {
        return {{"items/coin", Player().coins},
                {"items/bingo", Player().bingoPoints},
                {"items/clover", Player().luckyCharmCount}};
    }
};

TEST_F(Wheel, PaysWhatItStopsOnAndClosesAfterTheLastSpin)
{
    // One free spin and four more make the five of the loop. The four cost a skip each, which
    // takes 9 down to 5.
    OpenWheel("set Persistent_skips 9\n config fortuneWheelRewardedCount 4");
    for (int spin = 0; spin < 5; ++spin)
    {
        auto expected = Holdings();
        Play(spin == 0 ? "tap FreeSpin" : "tap WheelPopup/SpinPress");
        Play("wait WheelRewardsPopup/Take");
        const auto [icon, count] = PrizeUnderPointer();
        // at() throws for an icon that Holdings does not list, so an unexpected prize fails the
        // test instead of adding an entry.
        expected.at(icon) += count;

        Play(spin < 4 ? "expect-visible SpinAgain" : "expect-hidden SpinAgain");
        Play("tap WheelRewardsPopup/Take\n wait-gone WheelRewardsPopup");
        EXPECT_EQ(Holdings(), expected) << "spin " << spin;
    }
    Play("wait-gone WheelPopup 1");
    EXPECT_EQ(Player().skips, 5);
}

TEST_F(Wheel, ChargesNothingForASecondPress)
{
    OpenWheel("set Persistent_skips 9");
    Play("tap FreeSpin\n expect-hidden FreeSpin\n expect-hidden WheelPopup/Spin\n wait SpinAgain");

    // The QPointer turns null when the popup is destroyed, which ends the loop. Until then both
    // buttons are pressed before each step, even while the popup is on its way out.
    const QPointer popup = qobject_cast<WheelRewardsPopup*>(Engine::Popups::Topmost());
    while (popup)
    {
        popup->OnSpinButtonPressed();
        popup->OnTakeButtonPressed();
        session.Step();
    }
    Play("expect-hidden WheelPopup/Spin\n wait WheelRewardsPopup/Take");

    // However many presses there were, they bought one spin: 9 skips become 8, and the free spin
    // makes two used.
    EXPECT_EQ(Player().skips, 8);
    EXPECT_EQ(WheelController::SpinsUsed(), 2);
    EXPECT_EQ(Events("Wheel prize").size(), 1u);
}

TEST_F(Wheel, OffersTheSpinAgainAfterAnAbandonedVideo)
{
    OpenWheel("");
    // Closing the video early must neither start a spin nor use one up. The advance leaves time
    // for a wrongly started spin to end and show its prize.
    Play("tap FreeSpin\n wait SpinAgain\n tap SpinAgain\n wait TestRewarded/Close\n tap TestRewarded/Close");
    Play("wait WheelPopup/SpinPress\n advance 7\n expect-hidden WheelRewardsPopup\n expect OwedPrizes absent");
    EXPECT_EQ(WheelController::SpinsUsed(), 1);
}

}
}
