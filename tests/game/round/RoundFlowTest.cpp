/*
 * Plays rounds on a session clock and checks their pace, cards, pauses, ads, offers and the way
 * out. A test usually prepares the menu state, then deals fixed balls onto copies of the
 * tutorial's card or starts a round with its own draw, and moves time on with scripts or by
 * counting balls over a span of seconds. Results are read back from drawn numbers, properties of
 * the cells, stored preferences and logged events. A second fixture sets up breaks for ads and
 * plays until one is announced or the round finishes.
 */
#include "RoundFixture.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Art.h"
#include "game/round/cards/BingoAnimation.h"
#include "game/round/cards/BingoAnimationPool.h"
#include "game/round/cards/BingoCard.h"
#include "game/round/cards/CardTable.h"
#include "game/shell/adbreak/AdBreakController.h"
#include "sdk/local/StandIns.h"

#include <QMouseEvent>

#include <set>

namespace App
{
namespace
{

using RoundFlow = RoundFixture;
using enum BoosterType;

TEST_F(RoundFlow, ADaubShowsBeforeTheFingerLifts)
{
    Prepare();
    Deal({7, 1, 2});
    Play("wait-log \"NextBall number = 7\"\n tap Cell30");
    EXPECT_EQ(CellsWith("capped"), 1) << "only the free centre";

    const QPointF point = *Playtest::ReachOf("Cell7").Point;
    // A press is sent with no release after it, so a second capped cell can come from the press
    // alone.
    QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&Engine::Stage::Current().Window(), &press);
    EXPECT_EQ(CellsWith("capped"), 2);
}

TEST_F(RoundFlow, ABingoAnimationIsLentAgainOnlyOnceItHasEnded)
{
    Prepare();
    Deal({7});
    BingoAnimationPool& pool = *BingoAnimationPool::Instance();
    const auto animations = [] { return Engine::ComponentsIn<BingoAnimation>(Round()); };
    const auto playing = [&] {
        return std::ranges::count_if(animations(), [](auto* anim) { return !anim->IsReady(); });
    };
    const std::size_t before = animations().size();

    // The two animations asked for with 2 are busy at once, so the second call cannot reuse the
    // first and three are made in all. Once they have ended, the later call finds one to lend, and
    // the total stays at before + 3.
    pool.PlayAnim(2, Round(), 1);
    pool.PlayAnim(2, Round(), 1);
    pool.PlayAnim(1, Round(), 1);
    EXPECT_EQ(animations().size(), before + 3);
    Play("advance 2");
    EXPECT_EQ(playing(), 0);

    pool.PlayAnim(2, Round(), 1);
    EXPECT_EQ(animations().size(), before + 3);
    EXPECT_EQ(playing(), 1);
    pool.ResetAnimations();
    EXPECT_EQ(playing(), 0);
    EXPECT_TRUE(std::ranges::none_of(animations(), &QQuickItem::isVisible));
}

TEST_F(RoundFlow, BallsKeepThePaceOfTheSpeedWhateverIsStored)
{
    Prepare();
    // Stored speeds pick from the five configured timeouts. Those outside 1 to 5 act as the
    // nearest end, so -7 plays like 1 and 99 like 5, and the configured 0.1 seconds is held up to
    // 0.3.
    for (const auto [speed, seconds] : {std::pair{1, 9.}, {2, 7.}, {3, 1.}, {4, 0.6}, {5, 0.3}, {-7, 9.}, {99, 0.3}})
    {
        Engine::Preferences::SetInt("GameSpeed", speed);
        Start();
        session.WaitUntil([] { return BallsDrawn() == 1; }, "the first ball");
        // Counting begins at a draw, so three and a half intervals hold three more balls with half
        // an interval to spare on either side. At speed 2 that is 24.5 seconds, with balls at 7,
        // 14 and 21.
        EXPECT_EQ(BallsDrawnIn(3.5 * seconds), 3) << "speed " << speed;
        Round().ExitLevel();
        Play("wait StartButton");
    }
}

TEST_F(RoundFlow, ARoundHasOneToFourCardsWhateverIsAskedFor)
{
    Prepare();
    for (const auto [asked, dealt] : {std::pair{0, 1}, {3, 3}, {9, 4}})
    {
        Deal({1, 2, 3}, asked);
        Play("advance 1");
        EXPECT_EQ(CellsWith("capped"), dealt) << "free centres, when asked for " << asked;
        Round().ExitLevel();
        Play("wait StartButton");
    }
}

TEST_F(RoundFlow, ARoundsCardsAreMadeBetweenRoundsAndWearTheColoursOfTheirSeats)
{
    Prepare();
    // Looked up anew at each use, because a round's cards go away after it and kept pointers would
    // dangle.
    const auto cards = [] { return Engine::ComponentsIn<BingoCard>(Round()); };
    const auto colourOf = [](const BingoCard* card) {
        for (const QQuickItem* child : card->childItems())
        {
            if (const auto* art = qobject_cast<const Engine::Art*>(child))
                return art->Name();
        }
        return QString();
    };
    Play("advance 1");
    EXPECT_EQ(cards().size(), 4u) << "spares, made while the menu was shown";

    for (int round = 1; round <= 2; ++round)
    {
        Deal({1, 2, 3}, 3);
        ASSERT_EQ(cards().size(), 4u) << "three spares dealt and one kept, in round " << round;
        for (int seat = 0; seat < 3; ++seat)
        {
            const QString name = seat == 0 ? "BingoCard" : QString("BingoCard (%1)").arg(seat);
            const std::vector<BingoCard*> all = cards();
            const auto card = std::ranges::find(all, name, &QObject::objectName);
            ASSERT_NE(card, all.end()) << name.toStdString();
            EXPECT_EQ(colourOf(*card), QStringList({"card/blue", "card/green", "card/purple"}).at(seat)) << seat;
        }
        Round().ExitLevel();
        Play("wait StartButton\n advance 1");
        EXPECT_EQ(cards().size(), 4u) << "the round's cards went, and spares came back";
    }
}

TEST_F(RoundFlow, TakingTheCardsThatLieOnTheTableLeavesTheSparesSpare)
{
    Prepare();
    Play("advance 1");
    CardTable& table = *Engine::ComponentsIn<CardTable>(Round()).at(0);
    // Just spares exist at this point, so taking the container's cards must find none and Card(0)
    // has to throw.
    table.GetCardsInContainer(table);
    EXPECT_THROW(table.Card(0), std::out_of_range) << "a spare was taken as a dealt card";

    Deal({1, 2, 3}, 3);
    Play("advance 1");
    EXPECT_EQ(Engine::ComponentsIn<BingoCard>(Round()).size(), 4u) << "three dealt and one spare";
    EXPECT_EQ(CellsWith("capped"), 3) << "a free centre on each dealt card";
}

TEST_F(RoundFlow, FromLevelSevenTheLuckOfSuccessiveRoundsGoesInThreeSteps)
{
    Prepare("set Persistent_bingoPoints 17\n set StartsInLevelCount 1");
    // The stored count chooses the luck and then moves on: 1 gives 0.55 and becomes 2, 2 gives 0.5
    // and becomes 3, 3 gives 0.6 and goes back to 1.
    for (const auto [luck, starts] : {std::pair{0.55, 2}, {0.5, 3}, {0.6, 1}})
    {
        Start();
        EXPECT_NEAR(Events("Game start").back()["luck"].get<double>(), luck, 0.001);
        EXPECT_EQ(Engine::Preferences::GetInt("StartsInLevelCount"), starts);
        Round().ExitLevel();
        Play("rounds 0");
    }
}

TEST_F(RoundFlow, AnOpeningAdThatFailsDoesNotHoldTheRoundUp)
{
    Prepare();
    AllowInterstitials();
    Sdk::Local::StandIns::Current().Ads.Interstitial().Showing.Failures = 1;
    Start();
    EXPECT_GT(BallsDrawnIn(4), 0);
    // The planned failure has been used up, which proves that an ad was really attempted. Without
    // this the test would also pass if none were asked for.
    EXPECT_EQ(Sdk::Local::StandIns::Current().Ads.Interstitial().Showing.Failures, 0);
    Play("expect-hidden AdPreloader\n expect-hidden PausePopup");
}

TEST_F(RoundFlow, BoostersLandInOrderBeforeTheFirstBall)
{
    // With free centres off, the two capped cells below can come from the boosters alone.
    Prepare("config freeDaubersInCenter false");
    Deal({1, 2, 3}, 2, {Bingo, StarX2, Ball, Clover});
    // Three dealt balls and one from the Ball booster make four, already counted when the drawing
    // starts.
    Play("wait-log \"GenerateBallsRoutine start; balls left = 4\"\n expect-visible BallsBGClover");
    EXPECT_EQ(CellsWith("holdsBingo"), 1);
    EXPECT_EQ(CellsWith("capped"), 2);
    Play("advance 0.1\n expect-hidden FlyingBooster");
}

TEST_F(RoundFlow, EveryPopupHoldsTheBallsAndItsEndReleasesThem)
{
    Prepare();
    Start();
    Play("advance 3");
    for (const auto [open, close] : {std::pair{"tap PauseButton", "tap PausePopup/ContinueButton"},
                                     {"back", "back"},
                                     {"background\n foreground", "tap PausePopup/ContinueButton"},
                                     {"tap WidePauseButtonCollider\n background\n foreground", "back"},
                                     {"tap NumbersPanel", "tap PopupBallList/CloseButton"}})
    {
        // The tenth of a second lets the opening take effect before balls are counted. Balls come
        // once a second here, so none in five seconds means they are held.
        Play(std::string(open) + "\n advance 0.1");
        EXPECT_EQ(BallsDrawnIn(5), 0) << open;
        Play(close);
        EXPECT_GE(BallsDrawnIn(2.5), 2) << open;
    }
}

TEST_F(RoundFlow, QuittingForfeitsTheRoundAndLeavesNothingBehind)
{
    Prepare("config ballsPanelMode Pause\n set CloverIsActive 1");
    Deal({7, 30, 45, 60, 72, 1, 2, 3, 4, 5});
    // 72 is the fifth ball, so by now the whole top row can be daubed, which makes one bingo and
    // its one point.
    Play("wait-log \"NextBall number = 72\"\n tap Cell7\n tap Cell30\n tap Cell45\n tap Cell60\n tap Cell72");
    EXPECT_EQ(Round().mLevelBingoPoints, 1);
    Play("tap WidePauseButtonCollider\n tap QuitButton\n wait StartButton\n advance 2");
    // The point is kept, but the round does not count as finished and the clover stays active,
    // unlike after a round played to its end.
    Play("expect Persistent_bingoPoints 1\n expect Persistent_gamesFinished 0\n expect CloverIsActive 1");
    EXPECT_EQ(Events("Game leave").size(), 1);

    AllowInterstitials();
    Start();
    Play("wait TestInterstitial/Continue\n tap TestInterstitial/Continue");
    EXPECT_GT(BallsDrawnIn(4), 0);
    Play("expect-hidden PausePopup\n expect-hidden AdPreloader");
}

TEST_F(RoundFlow, TheExitCancelsFlightsAndPopups)
{
    Prepare();
    Start({Star, Key});
    // At 1.3 seconds a booster is still in the air, so the exit has both a flight and an open
    // popup to cancel. The balls are then watched for ten seconds to catch a drawing that went on.
    Play("advance 1.3\n expect-visible FlyingBooster\n tap WidePauseButtonCollider\n wait PopupBallList");
    Round().ExitLevel();
    Play("advance 0.1\n expect-hidden FlyingBooster\n wait-gone PopupBallList\n back");
    EXPECT_EQ(BallsDrawnIn(10), 0);
    Play("expect-hidden PausePopup");
}

TEST_F(RoundFlow, TheCountdownEndsTheRoundAfterAMinute)
{
    Prepare("set CloverIsActive 1");
    Deal({2});
    // Going to the background and back must neither stop the countdown nor open the pause popup.
    // After 59 seconds the round still runs; 2.5 more carry it past 60.
    Play("wait SkipButton\n background\n foreground\n advance 59\n expect-hidden PausePopup");
    EXPECT_TRUE(Round().Started());
    Play("advance 2.5\n expect Persistent_gamesFinished 1\n expect CloverIsActive 0");
    EXPECT_EQ(Events("Game finish").at(0)["time_final"], 60);
}

TEST_F(RoundFlow, TheRoundEndsAtOnceWhenTheCardsHaveNoNumberLeft)
{
    Prepare("set GameSpeed 5");
    std::vector<int> balls = PredefinedGame::Tutorial.CardsNumbers[0];
    balls.insert(balls.end(), {2, 4});
    Deal(balls);
    // At 0.3 seconds a ball, 25 balls take about 7.5 seconds. The limit of 15 leaves room for that
    // but not for the minute's countdown, so the round has to end by itself.
    session.WaitUntil([] { return !Round().Started(); }, "the round's end", Engine::Seconds(15));
    EXPECT_EQ(BallsDrawn(), 25);
    Play("expect Persistent_gamesFinished 1");
}

TEST_F(RoundFlow, ARoundDrawsItsShareOfItsOwnCardsNumbersAndNoneOfTheLastRounds)
{
    const auto numbersOnCards = [] {
        std::set<int> numbers;
        for (const QObject* cell : Engine::ComponentsIn<BingoCardCell>(Round()))
            numbers.insert(cell->property("number").toInt());
        numbers.erase(0);
        return numbers;
    };
    Prepare("set GameSpeed 5");
    Start();
    const std::set<int> last = numbersOnCards();
    // Left before its first ball, the round keeps all its numbers undrawn.
    Round().ExitLevel();
    Play("rounds 0");

    Start();
    Play("advance 1");
    const std::set<int> own = numbersOnCards();
    ASSERT_NE(own, last);
    session.WaitUntil([] { return Round().Finished(); }, "the last ball");
    // With a ball list, the luck is the share of the cards' numbers that is drawn.
    const auto luck = static_cast<float>(Events("Game start").back()["luck"].get<double>());
    const auto hits = std::ranges::count_if(own, [](int number) { return Round().CheckLevelNumber(number); });
    // The share is cut down to a whole number: 0.55 of 24 numbers is 13.2, so 13 are drawn.
    EXPECT_EQ(hits, static_cast<int>(luck * static_cast<float>(own.size())));
}

TEST_F(RoundFlow, AHintAndTheExtraBallsCostASkipEachAndComeOnce)
{
    Prepare("set Persistent_skips 3");
    Deal({7, 30, 2});
    Play("wait HintButton\n tap HintButton\n expect Persistent_skips 2");
    // 7 and 30 are on the card and not yet daubed; 2 is on no card, so it gets no highlight.
    EXPECT_EQ(CellsWith("highlighted"), 2);
    Play("tap Cell7");
    EXPECT_EQ(CellsWith("highlighted"), 1);

    Play("wait ExtraBallsPress\n tap ExtraBallsPress\n expect Persistent_skips 1\n wait-gone SkipButton");
    Play("wait SkipButton\n advance 2\n expect-hidden ExtraBalls\n expect-hidden HintButton");
    EXPECT_EQ(BallsDrawn(), 5);
}

TEST_F(RoundFlow, AFinishedRoundKeepsItsSkipButtonOutOfUseAndTheNextHidesItUntilItsOwnEnd)
{
    Prepare();
    Deal({2});
    Play("wait SkipButton");
    // Coins give the round something to show in the win popup. The second round, which is given
    // none, goes straight to the menu.
    Round().mLevelCoins = 10;
    Play("tap SkipButton\n wait WinPopup/Take\n expect-visible SkipButton\n expect-hidden BallsLeft");
    const QQuickItem& skip = *Playtest::FindVisible("SkipButton").at(0);
    EXPECT_FALSE(skip.property("interactable").toBool());

    Play("rounds 0");
    Deal({2});
    Play("wait PauseButton\n expect-hidden SkipButton\n wait SkipButton\n tap SkipButton\n wait StartButton");
}

TEST_F(RoundFlow, LightingTheGlowsAgainPulsesThemAllFromTheStartAndTheyCanAllBePutOut)
{
    Prepare("set Persistent_skips 3");
    Deal({7, 30, 2});
    Play("wait HintButton\n tap HintButton\n advance 0.3");
    const CardTable& table = *Engine::ComponentsIn<CardTable>(Round()).at(0);
    // The second index runs down a column of five before it moves right, so 30, second in the top
    // row, is at 5.
    const CellPlace seven{0, 0};
    const CellPlace thirty{0, 5};
    ASSERT_EQ(table.Cell(seven).Number(), 7);
    ASSERT_EQ(table.Cell(thirty).Number(), 30);
    const QQuickItem* glowOnSeven = table.Cell(seven).findChild<QQuickItem*>("Glow");
    const QQuickItem* glowOnThirty = table.Cell(thirty).findChild<QQuickItem*>("Glow");
    ASSERT_TRUE(glowOnSeven && glowOnThirty);
    ASSERT_GT(glowOnSeven->scale(), 1.05);

    // Lighting 7 alone starts its pulse over within one step, while 30 goes on from the scale it
    // had reached.
    table.SetCellsHighlightEnabled(std::vector{seven});
    session.Step();
    EXPECT_LT(glowOnSeven->scale(), 1.02);
    EXPECT_GT(glowOnThirty->scale(), 1.05) << "a glow that was not lit again goes on";

    table.SetCellsHighlightDisable();
    EXPECT_EQ(CellsWith("highlighted"), 0);
}

TEST_F(RoundFlow, NothingIsOfferedThatCannotBeGiven)
{
    Prepare("set Persistent_skips 3\n set GameSpeed 5");
    Start();
    // The hint comes with the last ball, a second before extra balls can be granted.
    Play("wait HintButton\n tap HintButton\n expect-hidden ExtraBalls\n wait ExtraBallsPress");
    Round().ExitLevel();
    Play("rounds 0");

    Deal({2, 4});
    Play("wait ExtraBallsPress\n expect-hidden HintButton");
}

TEST_F(RoundFlow, AVideoThatFailsLeavesTheOfferStanding)
{
    Prepare();
    Deal({7});
    // No skips are set up, so both offers are paid for with a video. One closed early and one that
    // fails must each leave its button ready for another try.
    Play("wait ExtraBallsPress\n tap ExtraBallsPress\n wait TestRewarded/Close\n tap TestRewarded/Close");
    Play("wait ExtraBallsPress\n expect-hidden AdPreloader\n advance 2");

    Sdk::Local::StandIns::Current().Ads.Rewarded().Showing.Failures = 1;
    Play("tap HintButton\n advance 2\n expect-hidden AdPreloader\n expect-visible HintButton");
    EXPECT_EQ(CellsWith("highlighted"), 0);

    Play("tap ExtraBallsPress\n wait TestRewarded/Continue\n tap TestRewarded/Continue\n advance 6");
    Play("expect-hidden PausePopup");
    EXPECT_EQ(BallsDrawn(), 3);
}

TEST_F(RoundFlow, AVideoInTheTutorialDoesNotLeaveTheScreenBlocked)
{
    Play("config tutorial_numbersHighlight 0\n config hint_round 0\n set GameSpeed 5");
    Play("wait NextButton\n tap NextButton\n wait TutorialDialogTapCell\n tap Cell30\n wait HintButton");
    // The last tap reaches SkipButton only if nothing from the video still covers the screen.
    Play("tap HintButton\n wait TestRewarded/Continue\n tap TestRewarded/Continue\n advance 1\n tap SkipButton");
    Play("expect TutorialGameCompleted 1");
}

TEST_F(RoundFlow, ATutorialWhoseFirstBallIsOnNoCardGoesOnWithoutWaitingForATap)
{
    // As the configuration may have it.
    PredefinedGame::Tutorial.Balls.front() = 2;
    Play("config tutorial_numbersHighlight 0\n config hint_round 0\n set GameSpeed 5");
    // No cell is tapped between the two waits, so the later ball shows that the tutorial did not
    // stop for one.
    Play("wait NextButton\n tap NextButton\n wait-log \"NextBall number = 2\"\n wait-log \"NextBall number = 45\" 10");
    Play("expect-hidden TutorialDialogTapCell");
}

class AdBreaks : public RoundFixture
{
protected:
    // Hides the base version. The caller's lines come last, so they override the defaults here,
    // and interstitials are allowed once the menu is open.
    void Prepare(const std::string& setup)
    {
        RoundFixture::Prepare(
            "config ad_breakRepeat 0\n config ad_breakProgressMin 20\n config ad_breakProgressMax 30\n"
            "config landsEnabled false\n" +
            setup);
        AllowInterstitials();
    }

    /// Gives whether a break was announced before the round's end.
    bool PlayUntilBreak()
    {
        // Has to be set before Start, so that the opening ad does not come before the break under
        // test.
        Round().DisableInterstitialAdOnce = true;
        Start();
        session.WaitUntil([] { return AdBreakController::AdBreakPopupActive || Round().Finished(); }, "a break");
        return AdBreakController::AdBreakPopupActive;
    }

    void Leave()
    {
        Round().ExitLevel();
        Play("rounds 0");
    }

    static int Gems() { return CellsWith("boosterArt", "items/gem"); }
};

TEST_F(AdBreaks, ComeAtTheirStretchOfEverySecondRoundAndNeverAfterTheExit)
{
    Prepare("config ad_breakMode 3\n config ad_breakRepeat 2\n config ad_breakProgressMin 25\n set GameSpeed 5");
    for (const bool isDue : {false, true, false, true})
    {
        ASSERT_EQ(PlayUntilBreak(), isDue);
        // Eight of 30 balls is 26.7 percent, the first count past the configured 25; seven would
        // be 23.3. Without a break the round runs to all 30.
        EXPECT_EQ(BallsDrawn(), isDue ? 8 : 30);
        Round().ExitLevel();
        Play("advance 3\n expect-hidden AdBreakPopup3\n rounds 0");
    }
}

TEST_F(AdBreaks, TheCountdownShortensUntilItIsNotShown)
{
    Prepare("config ad_breakMode 1\n config ad_breakDelayMax 4\n set GameSpeed 5");
    // The first two breaks show a count, 4 and then 3 seconds; the last two show none but still
    // hold the balls and bring the ad.
    for (const char* check : {"expect-text 0:04", "expect-text 0:03", "expect-no-text 0:0", "expect-no-text 0:0"})
    {
        ASSERT_TRUE(PlayUntilBreak());
        EXPECT_EQ(BallsDrawnIn(2.5), 0);
        Play(std::string("expect-visible AdBreakPopup1\n") + check);
        Play("wait TestInterstitial/Continue\n tap TestInterstitial/Continue\n advance 2\n expect-hidden PausePopup");
        EXPECT_EQ(Gems(), 0);
        Leave();
    }
}

TEST_F(AdBreaks, RewardsLandOnceEvenWhenTheAdFails)
{
    Prepare("config ad_breakMode 2\n config ad_breakRewardTickets 3");
    ASSERT_TRUE(PlayUntilBreak());
    Sdk::Local::StandIns::Current().Ads.Interstitial().Showing.Failures = 1;
    Play("wait AdBreakPopup2\n wait-gone AdBreakPopup2");
    EXPECT_GT(BallsDrawnIn(4), 0);
    EXPECT_EQ(Gems(), 3);
}

TEST_F(AdBreaks, RemovingAdsFromTheCountdownSparesTheAdAndStillPays)
{
    Prepare("config ad_breakMode 2\n online");
    ASSERT_TRUE(PlayUntilBreak());
    Play("wait AdBreakPopup2/RemoveAdsButton\n tap AdBreakPopup2/RemoveAdsButton");
    Play("wait TestPurchase/Buy\n tap TestPurchase/Buy\n wait-gone AdBreakPopup2\n advance 2");
    EXPECT_TRUE(Player().noAds);
    EXPECT_EQ(Gems(), 1);

    // The purchase leaves the round paused, so it has to be continued by hand before balls come.
    Play("tap PausePopup/ContinueButton");
    EXPECT_GT(BallsDrawnIn(3), 0);
    Play("expect-hidden TestInterstitial");
}

TEST_F(AdBreaks, TheOfferPaysOnlyWhoeverWatches)
{
    Prepare("config ad_breakMode 3");
    ASSERT_TRUE(PlayUntilBreak());
    Play("wait NoThanksButton\n tap NoThanksButton");
    EXPECT_GT(BallsDrawnIn(3), 1) << "and there is no second break";
    EXPECT_EQ(Gems(), 0);
    Leave();

    // The next round gets its break as well, and watching there earns the one gem that declining
    // did not.
    ASSERT_TRUE(PlayUntilBreak());
    Play("wait GetRewardButton\n tap GetRewardButton\n wait TestInterstitial/Continue\n tap TestInterstitial/Continue");
    Play("advance 2");
    EXPECT_EQ(Gems(), 1);
}

}
}
