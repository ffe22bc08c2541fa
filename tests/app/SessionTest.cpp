#include "app/GameInstance.h"
#include "engine/core/Application.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "playtest/Script.h"
#include "playtest/hands/Failure.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(Session, PlaysByTouchAndFailsOnAQmlWarning)
{
    Playtest::Session session;
    Playtest::Run(session, "offline\n config speed 3");
    Stage& stage = session.Game().GetStage();
    stage.GetTemplates().Define("Sheet", R"(import QtQuick; import Engine.Ui
        View { id: sheet; objectName: "Sheet"; Component.onCompleted: Show()
            ButtonBase { objectName: "Close"; width: 200; height: 200; onClicked: sheet.Hide() }
            ButtonBase { objectName: "Faulty"; x: 200; width: 200; height: 200; onClicked: nothing.here() } })");
    Instantiate("Sheet", &stage.OverlayLayer());
    Playtest::Run(session, "wait Sheet/Close\n tap Sheet/Close\n wait-gone Sheet");
    EXPECT_EQ(ParseJson(*ReadFile(Folders::Packaged() / "remote_config_defaults.json"))->at("speed"), 3);

    Instantiate("Sheet", &stage.OverlayLayer());
    EXPECT_THAT([&] { Playtest::Run(session, "wait Faulty\n tap Faulty"); },
                testing::ThrowsMessage<Playtest::Failure>(testing::HasSubstr("nothing is not defined")));
}

TEST(Session, RunsNoFramesInTheBackgroundAndStaysPausedUnderAnAd)
{
    Playtest::Session session;
    Playtest::Run(session, "offline\n background\n advance 10");
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_NEAR(Time::Real().count(), 10, 0.01);

    Playtest::Run(session, "foreground");
    EXPECT_FALSE(Application::IsPaused());
    Application::SetPaused(true);
    Playtest::Run(session, "background\n foreground");
    EXPECT_TRUE(Application::IsPaused());
}
