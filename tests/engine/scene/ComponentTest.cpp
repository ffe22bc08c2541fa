/*
 * Runs QML components on a stage and checks when they are created, enabled, run, paused and
 * destroyed. The probes of a case note their steps in one shared list; a case loads QML, moves
 * time on with FrameLoop::Step or Advance, then takes the list, which empties it for the next
 * comparison. Other cases cover scene changes, bad templates, input and positions. Scenes, input
 * and pause are reached through static calls, so a case has to undo or outlast what it sets there.
 */
#include "Probe.h"
#include "engine/core/Application.h"
#include "engine/core/Waits.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Input.h"
#include "engine/ui/Tween.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class Components : public Testing::SceneTest
{
protected:
    Components()
    {
        // QML that imports Probes can be loaded only after this.
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        // The steps that the stage's teardown notes, of the probes that the case before left standing.
        Probe::Steps.clear();
    }

    QQuickItem* LoadProbes(const std::string& qml) { return Load("import Probes; Item {" + qml + "}"); }
    // The exchange leaves an empty list behind, so each comparison sees just the steps since the
    // last one.
    static std::vector<std::string> TakeSteps() { return std::exchange(Probe::Steps, {}); }
};

// The flag is written through a pointer after the wait, so it must outlive the scope that runs the
// task.
Task<> SetAfter(Seconds delay, bool* flag)
{
    co_await Delay(delay);
    *flag = true;
}

TEST_F(Components, AreCreatedByPriorityAndRunOnlyWhileVisible)
{
    QQuickItem* root = LoadProbes(R"(
        Probe { objectName: "a" }
        Probe { objectName: "hidden"; visible: false }
        Probe { objectName: "early"; priority: -7000 })");
    // The priority of -7000 puts "early" before the two probes of priority 0, although it stands
    // last in the QML. The hidden one is created too, but not enabled.
    EXPECT_THAT(TakeSteps(), ElementsAre("early created", "early enabled", "a created", "a enabled", "hidden created"));

    FrameLoop::Step();
    Application::SetPaused(true);
    // The pause is told at once, without another step, and the hidden probe hears nothing of it.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("early first", "a first", "early frame", "a frame", "early paused", "a paused"));

    // Destroy takes effect at the end of the step, so "early" is disabled only after "a", although
    // it was destroyed before the root was hidden.
    Destroy(Named("early"));
    root->setVisible(false);
    FrameLoop::Step();
    // Shown again, "a" is enabled a second time but has no second "first". The application is
    // still paused, yet a step made by hand runs its frame.
    root->setVisible(true);
    FrameLoop::Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("a disabled", "early disabled", "early destroyed", "a enabled", "a frame"));
    Application::SetPaused(false);
}

TEST_F(Components, KeepRunningWhenOneThrowsInAStepOrInACallFromQml)
{
    LoadProbes(R"(
        Probe { objectName: "bad"; failsIn: "frame" }
        Probe { objectName: "good"; id: good; failsIn: "call" }
        ButtonBase { objectName: "Go"; width: 200; height: 200; onClicked: { good.Note("call"); good.Note("after") } })");
    Playtest::Tap("Go");

    // The tap takes two frames, in each of which "bad" throws, and the call from QML throws once:
    // 2 + 1 = 3.
    expectedExceptions = 3;
    EXPECT_THAT(Probe::Steps, testing::Contains("good frame").Times(2));
    // The exception of the first call does not stop the rest of the onClicked handler.
    EXPECT_THAT(Probe::Steps, testing::Contains("good after"));
}

TEST_F(Components, TakeTheirWaitsAndTweensWithThemWhenDestroyed)
{
    QQuickItem* root = LoadProbes(R"(Probe { objectName: "p" })");
    const QPointer<Probe> probe = Named<Probe>("p");
    bool reached = false;
    probe->GetScope().Run(SetAfter(1s, &reached));
    // The tween moves the root, which outlives the probe, so the root's x tells whether the tween
    // went on without its scope.
    Tween::Move(root, {100, 0}, 1).OnComplete([&] { reached = true; }).Play(probe->GetScope());
    // Half a second leaves both the wait and the tween unfinished.
    FrameLoop::Advance(0.5s);

    Destroy(probe);
    // A second call before the frame ends must change nothing.
    Destroy(probe);
    EXPECT_TRUE(probe) << "destruction waits for the end of the frame";
    FrameLoop::Step();
    // Read after the step that destroys the probe; a tween still alive would move x in the second
    // that follows.
    const double x = root->x();
    FrameLoop::Advance(1s);

    EXPECT_FALSE(probe);
    EXPECT_FALSE(reached);
    EXPECT_EQ(root->x(), x);
}

TEST_F(Components, HaveAWholeLifeInARepeater)
{
    // The Repeater makes and removes the probe itself as n changes, so the steps must come out
    // right without a call to Destroy.
    QQuickItem* root =
        LoadProbes(R"(id: root; property int n: 0; Repeater { model: root.n; Probe { objectName: "r" } })");
    root->setProperty("n", 1);
    FrameLoop::Step();
    root->setProperty("n", 0);
    FrameLoop::Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("r created", "r enabled", "r first", "r frame", "r disabled", "r destroyed"));
}

TEST_F(Components, OfAHeldSceneAppearOnlyOnActivationAndKeptOnesStay)
{
    Define("First", R"(import Probes; Item {
        Probe { objectName: "old" }
        Probe { objectName: "kept"; kept: true; width: parent.width / 2 } })");
    Define("Second", R"(import Probes; Probe { objectName: "new" })");
    Scenes::SetList({"First", "Second"});
    Scenes::Load(0);

    Scope scope;
    // The change of scene goes into the probes' own list, which shows its place among their steps.
    Scenes::OnActiveSceneChanged.Add(scope,
                                     [](int from, int to) { Probe::Steps.push_back(fmt::format("{}>{}", from, to)); });
    const auto load = Scenes::LoadAsync(1);
    load->HoldActivation();
    FrameLoop::Advance(1s);
    // However long the load is held, its progress stops here and nothing of the second scene
    // exists.
    EXPECT_EQ(load->Progress(), SceneLoad::HELD_PROGRESS);
    EXPECT_EQ(Named("new"), nullptr);

    TakeSteps();
    load->AllowActivation();
    FrameLoop::Step();
    EXPECT_TRUE(load->IsDone());
    // The old scene is gone before the new one is created, and the change is told before the new
    // probe's first frame. The kept probe is neither disabled nor enabled again.
    EXPECT_THAT(TakeSteps(), ElementsAre("old disabled", "old destroyed", "new created", "new enabled", "0>1",
                                         "new first", "kept frame", "new frame"));
    EXPECT_EQ(Named("new")->size(), Stage::DESIGN_SIZE);

    // The kept probe's parent is now this layer, so parent.width / 2 gives 100 / 2 = 50.
    stage.KeptLayer().setWidth(100);
    EXPECT_EQ(Named("kept")->width(), 50) << "its bindings outlive the scene";
}

TEST(Stage, TheNextOneStartsWithoutTheScenesOfTheOneBefore)
{
    const Testing::LogCapture log;
    Playtest::Headless headless;
    std::vector<std::string> changes;
    // Declared after the list that the handlers write to, so it is destroyed first and no handler
    // outlives the list.
    Scope scope;
    Scenes::OnSceneUnloaded.Add(scope, [&](int index) { changes.push_back(fmt::format("unloaded {}", index)); });
    Scenes::OnActiveSceneChanged.Add(scope,
                                     [&](int from, int to) { changes.push_back(fmt::format("{}>{}", from, to)); });
    // The first stage goes while a load is under way, the second after a quiet second.
    for (const bool leavesALoad : {true, false})
    {
        Stage stage({540, 960}, headless.RenderControl());
        for (const char* name : {"First", "Second"})
            stage.GetTemplates().Define(name, "import QtQuick; Item {}");
        Scenes::SetList({"First", "Second"});
        Scenes::Load(0);
        if (leavesALoad)
            (void)Scenes::LoadAsync(1);
        else
            FrameLoop::Advance(1s);
    }
    // Both rounds start from no scene (-1). The abandoned load never becomes active, and the end
    // of a stage tells of no unloading.
    EXPECT_THAT(changes, ElementsAre("-1>0", "-1>0"));
    EXPECT_EQ(Scenes::ActiveIndex(), Scenes::NONE);
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(Components, AreNotMadeFromABadTemplate)
{
    Define("Plain", "Item {}");
    Define("Broken", "Item { nonsense: 1 }");
    Define("Unset", "Item { required property int n }");
    // The template itself is good, but its root is no Probe.
    EXPECT_THROW(Instantiate<Probe>("Plain", &stage.SceneLayer()), TemplateError);
    for (const char* name : {"Broken", "Unset", "Missing"})
        EXPECT_THROW(Instantiate(name, &stage.SceneLayer()), TemplateError) << name;
    // A failed attempt must leave no half-made item in the layer.
    EXPECT_THAT(stage.SceneLayer().childItems(), IsEmpty());
}

TEST_F(Components, SeeTheBackKeyAndTheFingerForOneFrame)
{
    Load(R"(Item { objectName: "Outer"; width: 400; height: 400
        Item { objectName: "Inner"; width: 200; height: 200 }
        Item { objectName: "Hidden"; width: 200; height: 200; visible: false } })");
    int backs = 0;
    std::vector<std::string> names;
    Scope scope;
    FrameLoop::On(Phase::Update).Add(scope, [&] {
        // Adds 1 for each frame that sees the key, so a press seen for two frames would count
        // twice.
        backs += Input::BackPressed();
        if (Input::PointerWentDown())
            std::ranges::copy(Input::NamesAt(Input::PointerPosition()), std::back_inserter(names));
    });

    Playtest::PressBack();
    Playtest::TapAt({50, 50});
    // From here on a handler takes the key first, so the second press never reaches the Update
    // handler and the count stays at 1.
    Input::OnBack.Add(scope, [] { Input::TakeBack(); });
    Playtest::PressBack();
    EXPECT_EQ(backs, 1);
    // The innermost comes first. "Hidden" covers the point as well, but is not visible.
    EXPECT_THAT(names, ElementsAre("Inner", "Outer"));
}

TEST_F(Components, KeepTheirPlaceOnTheScreenAcrossScaledParents)
{
    Load(R"(Item { width: 1080; height: 1920
        ScaledArea { factor: 0.75; Item { objectName: "card"; width: 100; height: 100 } } })");
    QQuickItem& card = *Named("card");
    SetLayoutPosition(card, {400, 200});
    // Layout positions count from the centre with y upwards: (400, 200) times 0.75 is (300, 150),
    // and the stage's centre is (540, 960).
    EXPECT_EQ(StagePosition(card), QPointF(540 + 300, 960 - 150));
    MoveUnder(card, stage.PopupLayer());
    // The card stays where it was on the screen; in the unscaled layer that place is (300, 150).
    EXPECT_EQ(LayoutPosition(card), QPointF(300, 150));
}

}
