/*
 * Plays the game inside the test process: script text goes through `Playtest::Run` into a
 * `Session`, and the tests then look at the scene, the clocks, the pause state and the
 * reachability. A step that fails comes back as an exception. The clocks belong to the process and
 * not to a session, so times are compared as differences.
 */
#include "app/GameInstance.h"
#include "app/ReachabilityProbe.h"
#include "engine/core/Application.h"
#include "engine/scene/Objects.h"
#include "engine/storage/BuildSettings.h"
#include "playtest/Script.h"
#include "playtest/hands/Failure.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(Session, PlaysByTouchAndFailsOnAQmlWarning)
{
    Playtest::Session session;
    Playtest::Run(session, "offline");
    Stage& stage = session.Game().GetStage();
    // The handler of `Faulty` names something undefined, which QML notices when the handler runs.
    // The same sheet therefore passes while just `Close` is tapped.
    stage.GetTemplates().Define("Sheet", R"(import QtQuick; import Engine.Ui
        View { id: sheet; objectName: "Sheet"; Component.onCompleted: Show()
            ButtonBase { objectName: "Close"; width: 200; height: 200; onClicked: sheet.Hide() }
            ButtonBase { objectName: "Faulty"; x: 200; width: 200; height: 200; onClicked: nothing.here() } })");
    Instantiate("Sheet", &stage.OverlayLayer());
    Playtest::Run(session, "wait Sheet/Close\n tap Sheet/Close\n wait-gone Sheet");

    // A popup shows nothing in the frame that makes it, and a tap waits for what it holds to come.
    stage.GetTemplates().Define("Note", R"(import QtQuick; import Engine.Ui
        Popup { id: note; objectName: "Note"; Component.onCompleted: Show()
            ButtonBase { objectName: "Close"; width: 200; height: 200; onClicked: note.Hide() } })");
    Instantiate("Note", &stage.PopupLayer());
    Playtest::Run(session, "tap Note/Close\n wait-gone Note");

    // The first sheet is gone by now, but its template is still defined and gives a new one.
    Instantiate("Sheet", &stage.OverlayLayer());
    EXPECT_THAT([&] { Playtest::Run(session, "wait Faulty\n tap Faulty"); },
                testing::ThrowsMessage<Playtest::Failure>(testing::HasSubstr("nothing is not defined")));
}

TEST(Session, RunsNoFramesInTheBackgroundAndStaysPausedUnderAnAd)
{
    // The clocks go on from the cases before, so only what passes here counts.
    const std::int64_t frames = Time::FrameCount();
    const Seconds real = Time::Real();
    Playtest::Session session;
    Playtest::Run(session, "offline\n background\n advance 10");
    EXPECT_TRUE(Application::IsPaused());
    // Ten seconds pass on the real clock while the frame count stands still.
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_NEAR((Time::Real() - real).count(), 10, 0.01);

    Playtest::Run(session, "foreground");
    EXPECT_FALSE(Application::IsPaused());
    // From here there are two grounds for a pause. Coming to the foreground lifts one, and the
    // cover must keep the application paused.
    Application::Cover();
    Playtest::Run(session, "background\n foreground");
    EXPECT_TRUE(Application::IsPaused());
}

TEST(Session, HasABackendWhoseComingAndGoingTheProbeNotices)
{
    Playtest::Session session;
    session.Game();
    const App::ReachabilityProbe probe(BuildSettings::GetString("reachability.url"));
    // The rows build on one another: the backend runs at first, is stopped, and is started again.
    // `advance 0` changes nothing and checks the state at the outset.
    for (const auto& [command, status] : {std::pair{"advance 0", ReachabilityStatus::NetVerified},
                                          {"backend stop", ReachabilityStatus::Offline},
                                          {"backend start", ReachabilityStatus::NetVerified}})
    {
        Playtest::Run(session, command);
        // The probe notices a change some time after the command, hence a wait and not a single
        // look.
        EXPECT_NO_THROW(session.WaitUntil([&] { return probe.Status() == status; }, command));
    }
}
