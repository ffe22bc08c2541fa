/*
 * Plays an application start on a test stage: the scene Start brings installers, components or a
 * bootstrap, and in several cases gives way to Main. Installers register and resolve a Listener,
 * which hears the container's life cycle. Listener, Installer and Loader write to one shared
 * journal, and the cases compare its order. Time moves when a case drives FrameLoop.
 */
#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "framework/bootstrap/scene/Bootstrap.h"
#include "framework/bootstrap/scene/SceneLoadingSegment.h"
#include "framework/container/scene/ComponentRegistration.h"
#include "framework/container/scene/CompositionRoot.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace Corvana::Framework;
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Fixture
{

std::vector<std::string> journal;

// Q_OBJECT classes defined in a source file need their moc output included there, which is what
// the last line does.
class Shelf : public Component, public IRegistrable
{
    Q_OBJECT
};

/// A root service that notes all it hears.
struct Listener : Service, IBootstrapAnalyticsTracker, IDisposable, Scoped
{
    static void Describe(Descriptor<Listener>& type)
    {
        // Implements lets the bootstrap find the listener as its tracker. IDisposable isn't
        // listed, and the listener is disposed all the same.
        type.Constructor<IContainerLifeCycle&>().Implements<IBootstrapAnalyticsTracker>();
    }

    explicit Listener(IContainerLifeCycle& lifeCycle)
    {
        // Builds a handler that keeps its own copy of the word, because it is called long after
        // this constructor has returned. The auto parameter takes scene numbers and flags alike.
        const auto note = [](std::string what) {
            return [what](auto value) { journal.push_back(fmt::format("{} {}", what, value)); };
        };
        lifeCycle.OnContainerSceneLoaded.Add(GetScope(), note("loaded"));
        lifeCycle.OnContainerSceneUnloaded.Add(GetScope(), note("unloaded"));
        lifeCycle.OnContainerApplicationPause.Add(GetScope(), note("pause"));
        lifeCycle.OnContainerApplicationFocus.Add(GetScope(), note("focus"));
        // Uses this, so like the others it is added under the listener's own scope.
        lifeCycle.OnContainerUpdate.Add(GetScope(), [this] { ++Frames; });
    }

    void TrackLoadProcess(const Json& values, bool) override
    {
        // The activation time is there when the loading flow had a scene step and missing when it
        // had none.
        journal.push_back(values.contains("-SceneActivationTime") ? "report with activation" : "report");
    }
    void Dispose() override { journal.push_back("disposed"); }

    int Frames = 0;
};

class Lamp : public Component, public SceneService
{
    Q_OBJECT

public:
    static void Describe(Descriptor<Lamp>& type) { type.ResolveField(&Lamp::Heard); }
    std::shared_ptr<Listener> Heard;
    bool InjectedBeforeCreation = false;

protected:
    // Injection must be over by now; the flag keeps the answer, since Heard alone couldn't tell
    // when it was set.
    void OnCreated() override { InjectedBeforeCreation = Heard != nullptr; }
};

/// The one named "main" registers the listener.
class Installer : public RootContainer
{
    Q_OBJECT

public:
    using RootContainer::DIContainer;
    // Null until Register has run. Cases use it to add registrations after the start.
    IBaseDIService* Builder = nullptr;

protected:
    void Register(IBaseDIService& builder) override
    {
        Builder = &builder;
        journal.push_back("register " + objectName().toStdString());
        if (objectName() == "main")
            builder.Register<Listener>().AsImplementedInterfaces();
    }
    void Resolve() override
    {
        journal.push_back("resolve " + objectName().toStdString());
        // Runs for the installer "extra" too, which doesn't register a Listener. That works only
        // because every root installer registers before the first one resolves.
        DIContainer().Resolve<Listener>();
    }
};

struct OneSecond : LoadingSegment
{
    Task<> Init() override { return Delay(1s); }
};

class Loader : public Bootstrap
{
    Q_OBJECT

protected:
    void RegisterLoadingFlow() override
    {
        RegisterLoadingSegment<OneSecond>();
        // Leaving this step out gives the flow that has no scene to activate.
        if (objectName() != "sceneless")
            RegisterLoadingSegment<SceneLoadingSegment>();
    }
    void UpdateProgressor(float value) override { journal.push_back(fmt::format("progress {}", value)); }
    Task<> AfterSceneActivated() override
    {
        // Starts after the main scene is active and the bootstrap's own scene is gone, so the note
        // below also shows that the bootstrap survived the change.
        co_await Delay(200ms);
        journal.push_back("preloader hidden");
    }
};

}

using namespace Fixture;

namespace
{

struct StartScene : Testing::SceneTest
{
    StartScene()
    {
        // The scene texts import Fixture, so its types must be registered before a scene is
        // loaded.
        qmlRegisterType<Installer>("Fixture", 1, 0, "Installer");
        qmlRegisterType<Shelf>("Fixture", 1, 0, "Shelf");
        qmlRegisterType<Lamp>("Fixture", 1, 0, "Lamp");
        qmlRegisterType<Loader>("Fixture", 1, 0, "TestBootstrap");
        // What the stage's teardown noted of the case before.
        journal.clear();
    }

    void Start(const std::string& start, const std::string& main = "")
    {
        Define("Start", "import Framework; import Fixture; Item {" + start + "}");
        Define("Main", "import Framework; import Fixture; Item {" + main + "}");
        // The order gives the indexes used by the cases: 0 for Start, 1 for Main.
        Scenes::SetList({"Start", "Main"});
        Scenes::Load(0);
    }

    // Empties the journal as well, so each comparison covers what happened since the one before.
    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    const std::string root =
        R"(CompositionRoot { rootContainers: [main]; Installer { id: main; objectName: "main" } })";
};

}

TEST_F(StartScene, AllRootInstallersRegisterBeforeAnyResolvesAndServicesHearTheEngine)
{
    Start(R"(Installer { id: extra; objectName: "extra" }
             CompositionRoot { rootContainers: [extra, main]; Installer { id: main; objectName: "main" } })",
          root);
    // The order follows rootContainers, although "extra" stands outside the root object.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("register extra", "register main", "resolve extra", "resolve main", "loaded 0"));

    const CompositionRoot* first = CompositionRoot::Instance();
    const auto listener = Named<Installer>("main")->DIContainer().Resolve<Listener>();
    Scenes::Load(1);
    FrameLoop::Step();
    FrameLoop::Step();
    Application::SetPaused(true);
    Application::SetFocused(false);
    // Main brings a root with an installer of its own, but no second "register" or "resolve"
    // appears: the first root stays and the newcomer goes.
    EXPECT_THAT(TakeJournal(), ElementsAre("unloaded 0", "loaded 1", "pause true", "focus false"));
    EXPECT_EQ(listener->Frames, 2);
    EXPECT_THAT(FindComponents<CompositionRoot>(), ElementsAre(first));

    Destroy(CompositionRoot::Instance());
    FrameLoop::Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("disposed"));
    // Pause and focus belong to the whole application and would carry over into the next case.
    Application::SetPaused(false);
    Application::SetFocused(true);
}

TEST_F(StartScene, ARootWithoutInstallersIsAnError)
{
    Start("CompositionRoot {}");
    expectedExceptions = 1;
    EXPECT_TRUE(log.Contains("Root container should not be null! Check CompositionRoot in the inspector!"));
}

TEST_F(StartScene, AnInstallerServesItsComponentsForAsLongAsItLives)
{
    Start(R"(SubContainer { autoRegisterObjects: [shelf, lamp]; autoResolveObjects: [lamp] }
             Shelf { id: shelf; objectName: "shelf" }
             Lamp { id: lamp; objectName: "lamp" })" +
          root);
    auto& container = Named<Installer>("main")->DIContainer();
    EXPECT_EQ(container.Resolve<Shelf>().get(), Named<Shelf>("shelf"));
    // Lamp is in the same list as Shelf but isn't IRegistrable, so it gets injected and can't be
    // resolved.
    EXPECT_THROW(container.Resolve<Lamp>(), InvalidOperationException);
    EXPECT_TRUE(Named<Lamp>("lamp")->InjectedBeforeCreation);

    Scenes::Load(1);
    // The shelf's registration ends with its scene, while the root's own Listener stays.
    EXPECT_THROW(container.Resolve<Shelf>(), InvalidOperationException);
    EXPECT_TRUE(container.Resolve<Listener>());
}

TEST_F(StartScene, AComponentOnANewObjectIsInjectedBeforeItIsCreatedAndEndsWithTheScene)
{
    Start(root);
    auto& installer = *Named<Installer>("main");
    RegisterComponentOnNewObject<Lamp>(*installer.Builder);

    const auto lamp = installer.DIContainer().Resolve<Lamp>();
    EXPECT_TRUE(lamp->InjectedBeforeCreation);
    EXPECT_EQ(Named<Lamp>("Lamp"), lamp.get());
    // Each Resolve makes another object with a new Lamp.
    EXPECT_NE(installer.DIContainer().Resolve<Lamp>(), lamp);

    Scenes::Load(1);
    // Holding lamp doesn't keep its component in the scene.
    EXPECT_THAT(FindComponents<Lamp>(), IsEmpty());
}

TEST_F(StartScene, ATemplateCopyIsInjectedBeforeItIsCreated)
{
    Start(root + R"(Item { objectName: "table" })");
    Define("WideLamp", "import Fixture; Lamp { width: 300 }");
    auto& installer = *Named<Installer>("main");
    // The copy brings its width of 300 from the template and becomes a child of "table".
    RegisterComponentInTemplateCopy<Lamp>(*installer.Builder, stage.GetTemplates().Find("WideLamp"), Named("table"));

    const auto lamp = installer.DIContainer().Resolve<Lamp>();
    EXPECT_TRUE(lamp->InjectedBeforeCreation);
    EXPECT_EQ(lamp->width(), 300);
    EXPECT_EQ(lamp->parentItem(), Named("table"));
}

TEST_F(StartScene, TheBootstrapHoldsTheMainSceneUntilAllIsReadyAndOutlivesItsOwn)
{
    Start("TestBootstrap {}" + root);
    EXPECT_THAT(TakeJournal(), ElementsAre("register main", "resolve main", "progress 0", "loaded 0"));

    // Just short of the one second that OneSecond takes, so Start is still active.
    FrameLoop::Advance(0.9s);
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    FrameLoop::Advance(1s);
    // The steps share the range up to 0.9 evenly, so with two of them the first ends at 0.45; the
    // 1 comes just before the scenes change. Activation follows at about 1 s and the last note 200
    // ms later, within the 1.9 s advanced.
    EXPECT_THAT(TakeJournal(), ElementsAre("progress 0.45", "progress 0.9", "progress 1", "unloaded 0",
                                           "report with activation", "loaded 1", "preloader hidden"));
    EXPECT_THAT(FindComponents<Bootstrap>(), IsEmpty());
}

TEST_F(StartScene, WithoutASceneStepTheBootstrapReportsAtOnce)
{
    Start(R"(TestBootstrap { objectName: "sceneless" })" + root);
    // Drops the notes of the start, which the case before has checked.
    TakeJournal();
    FrameLoop::Advance(2s);
    // A single step takes the whole range to 0.9, and the report follows without an activation
    // time.
    EXPECT_THAT(TakeJournal(), ElementsAre("progress 0.9", "progress 1", "report"));
}

#include "StartSceneTest.moc"
