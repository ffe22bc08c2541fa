/*
 * Checks the coin balance and the counters that display it. A change to the balance is announced
 * to listeners first and then written to the player's data, so the tests record both values at the
 * moment of the announcement. The widget tests work without the balance: they send icons flying to
 * a counter and advance time step by step to see when the value, the sound and the callback
 * arrive.
 */
#include "game/shell/currency/Currency.h"

#include "ServicesTest.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/currency/BingoPointsWidget.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "sdk/AppAnalytics.h"

#include <functional>

namespace App
{
namespace
{

using testing::ElementsAre;

// Notes three things for every announcement: the balance it carried, what was saved and what the
// currency itself reported. The notes are taken before the reaction runs, so announcements caused
// by the reaction come after the one that set it off.
struct Announcements : Engine::Scoped
{
    Announcements() { EventController::AddListener(EventMessage::OnCurrencyCountChanged, this, &Announcements::Hear); }
    void Hear(int balance)
    {
        Heard.push_back(balance);
        SavedMeanwhile.push_back(UserData::Instance().coins);
        CountedMeanwhile.push_back(Currency::Instance()->Count());
        if (Reaction)
            Reaction(balance);
    }

    std::vector<int> Heard;
    /// What the player's data held as each balance was announced.
    std::vector<int> SavedMeanwhile;
    std::vector<int> CountedMeanwhile;
    std::function<void(int)> Reaction;
};

using Coins = ServicesTest;

// Init comes after the purchase here and must neither overwrite the 1000 coins nor add the saved
// 120 twice.
TEST_F(Coins, APurchaseCreditedBeforeTheMenuAddsToTheSavedBalance)
{
    Start("set Persistent_coins 120");
    Currency::Instance()->Add(1000, "ShopPopup");
    Currency::Instance()->Init();
    EXPECT_EQ(Currency::Instance()->Count(), 1120);
    Play("expect Persistent_coins 1120");
}

TEST_F(Coins, ChangesAreSavedReportedAndAnnouncedUnlessGhostly)
{
    Start("set Persistent_coins 120");
    Currency& coins = *Currency::Instance();
    Announcements announcements;

    coins.Add(50, "WinPopup");
    // A ghostly change is saved and reported but not announced, and its location is left out of
    // the expected event. The balance goes from 170 to 200, while listeners last heard 170.
    coins.AddGhostly(30, "MineCoinsPopup");
    Play("expect Persistent_coins 200");
    EXPECT_TRUE(coins.IsEnough(200));
    EXPECT_FALSE(coins.IsEnough(201));
    // Nothing stops the balance at zero: 200 - 240 gives -40, which is announced and saved like
    // any other value.
    coins.Remove(240, "BoosterSlotsPopup");
    coins.Set(75);
    Play("expect Persistent_coins 75");

    EXPECT_THAT(announcements.Heard, ElementsAre(170, -40, 75));
    EXPECT_THAT(announcements.SavedMeanwhile, ElementsAre(120, 200, -40)) << "announced first, then written";
    EXPECT_EQ(announcements.CountedMeanwhile, announcements.Heard);
    // Going from -40 to 75 through Set adds no event; only Add, AddGhostly and Remove are
    // reported.
    EXPECT_THAT(Events("Currency increased"), ElementsAre(HasProperties(R"({"location": "WinPopup", "value": 50})"),
                                                          HasProperties(R"({"value": 30})")));
    EXPECT_THAT(Events("Currency decreased"), ElementsAre(HasProperties(R"({"value": 240})")));
    EXPECT_THAT(Events("spend_virtual_currency", Sdk::IAppAnalytics::NAME),
                ElementsAre(HasProperties(R"({"BoosterSlotsPopup": 240})")));
}

TEST_F(Coins, AListenerThatChangesABalanceOnHearingItChangesItFromThere)
{
    Start("set Persistent_coins 120");
    Currency& coins = *Currency::Instance();
    Announcements announcements;
    announcements.Reaction = [&](int balance) {
        // The reaction changes the balance and so is called again with 150. This check ends the
        // recursion.
        if (balance != 170)
            return;
        coins.Remove(20, "BoosterSlotsPopup");
        coins.AddGhostly(5, "MineCoinsPopup");
    };

    coins.Add(50, "WinPopup");
    EXPECT_THAT(announcements.Heard, ElementsAre(170, 150));
    EXPECT_THAT(announcements.CountedMeanwhile, ElementsAre(170, 150));
    // 170 - 20 + 5 = 155. The outer Add writes after its announcement and must save the current
    // balance, not the 170 it had announced.
    Play("expect Persistent_coins 155");
}

TEST_F(Coins, ACounterFollowsTheBalanceAndCatchesUpAfterBeingHidden)
{
    Start("set Persistent_coins 120");
    auto* counter = Load<CurrencyWidget>("CoinCounter {}");
    EXPECT_EQ(counter->ValueText(), "120");

    Currency::Instance()->Add(100, "AD");
    Play("advance 0.4");
    // The counter is still on its way from 120 to 220, so hiding it next interrupts a running
    // count.
    EXPECT_THAT(counter->ShownValue(), testing::AllOf(testing::Gt(120), testing::Lt(220)));

    counter->setVisible(false);
    Currency::Instance()->Add(5, "AD");
    counter->setVisible(true);
    Play("advance 1");
    EXPECT_EQ(counter->ValueText(), "225") << "the interrupted count must not have the last word";
}

class Widget : public ServicesTest
{
protected:
    void SetUp() override
    {
        Start();
        screen = Load("Item { width: 1080; height: 1920; CurrencyWidgetUi { x: 600; y: 40 } }");
        widget = Engine::ComponentsIn<CurrencyWidget>(*screen).front();
    }

    // The widget is the screen's first child, and flying icons are added after it.
    QList<QQuickItem*> Icons() const { return screen->childItems().mid(1); }

    static constexpr QPointF START{500, 1200};
    QQuickItem* screen = nullptr;
    CurrencyWidget* widget = nullptr;
};

TEST_F(Widget, CountsOnlyOnceItsIconsHaveLanded)
{
    int calls = 0;
    widget->AddValue(25, START, [&] { ++calls; });
    // The number of icons is limited: 25 points fly as ten.
    EXPECT_EQ(Icons().size(), 10);
    Play("advance 0.9");
    EXPECT_EQ(widget->ValueText(), "0");
    Play("advance 0.5");
    EXPECT_EQ(widget->ValueText(), "25");
    EXPECT_EQ(calls, 0) << "the counter is still being punched";
    Play("advance 0.2");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Icons().empty());
    // Ten icons land, but the coin sound is played once.
    EXPECT_THAT(sounds, ElementsAre("effects/Coin"));
}

TEST_F(Widget, OneIconRisesStraightAndNoneStillCallsBack)
{
    widget->AddValue(1, START);
    const QQuickItem* icon = Icons().value(0);
    ASSERT_NE(icon, nullptr);
    const QPointF from = icon->position();
    Play("advance 0.48");
    EXPECT_NEAR(icon->x(), from.x(), 1);
    EXPECT_NEAR(icon->y(), from.y() - 2.5 * icon->height(), 2);

    bool called = false;
    widget->AddValue(0, START, [&] { called = true; });
    // The one icon is still that of the first call. An amount of zero sends none, yet its callback
    // must come.
    EXPECT_EQ(Icons().size(), 1);
    Play("advance 1.1");
    EXPECT_TRUE(called);
    EXPECT_EQ(widget->ValueText(), "1");
}

// Each burst takes between 0.8 and 1.4 seconds to count. At 1.4 seconds the first has added its 3,
// while the second, started at 0.6, is still under way and completes the 7 at 2.0.
TEST_F(Widget, OverlappingBurstsAndResetsEndOnTheTrueValue)
{
    widget->AddValue(3, START);
    Play("advance 0.6");
    widget->AddValue(4, START);
    Play("advance 0.8");
    EXPECT_EQ(widget->ValueText(), "3");
    Play("advance 0.6");
    EXPECT_EQ(widget->ValueText(), "7");

    widget->AddValue(5, START);
    // Icons already in the air belong to the old value and must not add their 5 after the reset.
    widget->SetValueInstantly(0);
    Play("advance 2");
    EXPECT_EQ(widget->ValueText(), "0");
    EXPECT_EQ(widget->property("targetTransform").value<QQuickItem*>()->scale(), 1);
}

TEST_F(Widget, TakesItsIconsAndItsCallbackAlongWhenDestroyed)
{
    // The callback must die with the widget, so running it at all fails the test.
    widget->AddValue(5, START, [] { FAIL(); });
    Engine::Destroy(widget);
    Play("advance 2");
    EXPECT_TRUE(screen->childItems().empty());
}

// Points are counted from the start of the level: 350 - 300 = 50 of 150. The value 470 lies past
// the end and is held at 150, and a maximum of zero drops the limit from the text.
TEST_F(Widget, BingoPointsAreShownWithinTheLevel)
{
    auto* points = Load<BingoPointsWidget>("BingoPointsWidgetUi {}");
    points->MinValue = 300;
    points->MaxValue = 450;
    points->SetValueInstantly(350);
    EXPECT_EQ(points->ValueText(), "50/150");
    points->SetValueInstantly(470);
    EXPECT_EQ(points->ValueText(), "150/150") << "the next level begins only with the level-up";
    points->MaxValue = 0;
    points->SetValueInstantly(360);
    EXPECT_EQ(points->ValueText(), "60");

    points->InitByCurrentUserLevel();
    EXPECT_EQ(points->Value(), UserLevelController::GetLevelPoints(1));
}

}
}
