/*
 * Checks the order in which popups show, how they fade, and how they guard what lies beneath them.
 * Popups::Show with true puts a popup in the queue, where it waits for the earlier ones to go;
 * without it the popup shows at once, over the others. The cases move time by hand through
 * FrameLoop, so opacities can be checked frame by frame.
 */
#include "engine/ui/Popups.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace
{

class PopupQueue : public Testing::SceneTest
{
protected:
    PopupQueue()
    {
        // Defined as AUi, BUi and CUi, but shown by the names A, B and C.
        for (const std::string name : {"A", "B", "C"})
            Define(name + "Ui", R"(Popup { id: popup
                ButtonBase { objectName: "Close"; width: 200; height: 200; onClicked: popup.Hide() } })");
    }

    // Longer than two of the 0.25 s fades that the opacity checks below reckon with.
    static void Settle() { FrameLoop::Advance(0.6s); }
    static std::string Front() { return Popups::IsAnyVisible() ? Popups::Topmost()->objectName().toStdString() : ""; }
};

TEST_F(PopupQueue, ShowsQueuedPopupsInTurnAndOthersAtOnce)
{
    // A QPointer becomes null when its object is destroyed, which lets the last line check that a
    // closed popup is not merely hidden.
    const QPointer first = Popups::Show("A", true);
    Popups::Show("B", true);
    Popups::Show("C");
    Settle();
    EXPECT_FALSE(first->IsTopmost());

    // C did not queue and lies over A, so it is closed first; B appears only after A has gone.
    for (const std::string name : {"C", "A", "B"})
    {
        EXPECT_TRUE(Popups::IsQueuedVisible());
        ASSERT_EQ(Front(), name);
        Playtest::Tap(name + "/Close");
        Settle();
    }
    EXPECT_EQ(Front(), "");
    EXPECT_FALSE(first);
}

TEST_F(PopupQueue, GoesOnPastPopupsThatAreDestroyedOrWithdrawn)
{
    Popup* first = Popups::Show("A", true);
    // B is withdrawn while still waiting and A is destroyed without being hidden; neither may hold
    // up C.
    Popups::Show("B", true)->Hide();
    Popups::Show("C", true);
    Destroy(first);
    Settle();
    EXPECT_EQ(Front(), "C");
    EXPECT_EQ(Popups::Show("Unknown", true), nullptr);
}

TEST_F(PopupQueue, LetsNoSecondTapThroughWhileAPopupHidesEvenWithTimeStopped)
{
    Time::SetScale(0);
    QQuickItem* menu = Load("ButtonBase { width: 1080; height: 1920; property int taps; onClicked: ++taps }");
    Popup* popup = Popups::Create("A");
    std::vector<std::string> events;
    Scope scope;
    popup->OnShowStarted.Add(scope, [&] { events.push_back("showing"); });
    popup->OnShowFinished.Add(scope, [&] { events.push_back("shown"); });
    popup->OnHideStarted.Add(scope, [&] { events.push_back("hiding"); });
    popup->OnHideFinished.Add(scope, [&] { events.push_back("hidden"); });
    // Makes a press on Close count as a tap on the menu too, so the single count of taps also
    // catches a button that still reacts while its popup hides.
    QObject::connect(Named("Close"), SIGNAL(pressedDown()), menu, SIGNAL(clicked()));
    Popups::Show(popup);
    Settle();

    Playtest::TapAt({300, 600});
    popup->Hide();
    // {50, 50} is on Close and {300, 600} beside it, over the menu; both taps fall while the popup
    // is hiding.
    Playtest::TapAt({50, 50});
    Playtest::TapAt({300, 600});
    // Hiding again midway must not start over or announce a second "hiding".
    popup->Hide();
    Settle();
    EXPECT_EQ(menu->property("taps"), 0);
    EXPECT_THAT(events, ElementsAre("showing", "shown", "hiding", "hidden"));
    Time::SetScale(1);
}

TEST_F(PopupQueue, ShowsNothingInTheFrameThatMakesItAndFadesInFromTheNext)
{
    Popup* popup = Popups::Show("A", true);
    Popup* queued = Popups::Show("B", true);
    FrameLoop::Step();
    EXPECT_EQ(popup->opacity(), 0);
    FrameLoop::Step();
    // One frame of 1/60 s in a fade of 0.25 s gives an opacity of about 0.067.
    EXPECT_NEAR(popup->opacity(), 1.0 / 60 / 0.25, 0.001);

    // The next in the queue shows as the one before it is destroyed, after the frame's tweens have moved.
    popup->Hide(true);
    FrameLoop::Step();
    ASSERT_TRUE(queued->isVisible());
    EXPECT_EQ(queued->opacity(), 0);
    FrameLoop::Step();
    EXPECT_NEAR(queued->opacity(), 1.0 / 60 / 0.25, 0.001);

    // Any other view counts the frame in which it began, as before, unless it asks to begin as a popup does.
    auto* view = Load<View>("View {}");
    auto* asking = Load<View>("View { firstFrameEmpty: true }");
    view->Show();
    asking->Show();
    FrameLoop::Step();
    EXPECT_NEAR(view->opacity(), 1.0 / 60 / 0.25, 0.001);
    EXPECT_EQ(asking->opacity(), 0);
    FrameLoop::Step();
    EXPECT_NEAR(asking->opacity(), 1.0 / 60 / 0.25, 0.001);
}

TEST_F(PopupQueue, TurnsAViewRoundInMidTransition)
{
    auto* view = Load<View>("View { shownAtStart: true; hideDuration: 1 }");
    view->Hide();
    FrameLoop::Advance(0.5s);
    view->Show();
    // Half of the 1 s hide has passed, so showing has to go on from 0.5 and not jump to either
    // end.
    EXPECT_NEAR(view->opacity(), 0.5, 0.01);
    FrameLoop::Advance(2s);
    EXPECT_TRUE(view->IsShown() && view->isVisible());
}

}
