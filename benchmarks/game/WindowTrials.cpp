/*
 * Measures starting and idling on the real clock, for the game and for a bare Qt Quick window to
 * hold it against. Launch first hands the coroutine Watch to the global scope and then runs the
 * game, which blocks; Watch waits until the start button can be tapped, reports, and quits the
 * game so that Launch can go on. What kept the button out of reach comes back through a string in
 * Launch, where an empty one means success. MeasureBareWindow does without the game and runs Qt's
 * event loop itself.
 */
#include "Screen.h"
#include "Trials.h"
#include "app/Play.h"
#include "engine/core/Application.h"
#include "engine/core/Scope.h"
#include "engine/core/Waits.h"
#include "engine/scene/QtSetup.h"
#include "engine/scene/Stage.h"
#include "framework/config/Config.h"
#include "game/meta/chests/DailyBonusController.h"
#include "game/meta/wheel/WheelController.h"
#include "playtest/hands/Eyes.h"
#include "playtest/hands/Failure.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

namespace Bench
{
namespace
{

using namespace Engine;

constexpr auto LONGEST_START = 10s;
constexpr auto SETTLING = 2s;
constexpr auto IDLING = 4s;

/// About the least that a game could show: a word, and something small that moves.
constexpr auto BARE_WINDOW = R"(
    import QtQuick
    Window {
        visible: true
        Text { anchors.centerIn: parent; text: "Bingo"; font.pixelSize: 48 }
        Rectangle {
            x: 40; y: 40; width: 60; height: 60; color: "teal"
            RotationAnimation on rotation { from: 0; to: 360; duration: 2000; loops: Animation.Infinite }
        }
    })";

/// The share of one core that the process has used since this was made.
class CpuShare
{
public:
    // 0.2 s of processor time within 4 s gives 5. Several busy threads add up, so two full cores
    // give 200.
    double Percent() const { return 100 * (ProcessCpuTime() - _cpu) / (Clock::now() - _began); }

private:
    Clock::time_point _began = Clock::now();
    Milliseconds _cpu = ProcessCpuTime();
};

void ReportStart(const std::string& name, const Conditions& conditions)
{
    // Launched was read by the parent process just before it started this one, so loading the
    // program is included.
    Report(name + "_ms", Milliseconds(Clock::now() - conditions.Launched).count());
    // Counts the calling thread alone, from its beginning; work done on other threads is left out.
    Report(name + "_cpu_ms", ThreadCpuTime().count());
}

/// Times the first frame on the screen that no longer shows any of the preloader.
Task<> ReportShown(std::string name, const Conditions& conditions)
{
    co_await WaitUntil([] { return Playtest::FindVisible("Preloader").empty(); });
    std::optional<Clock::time_point> shown;
    // Ends the connection when the coroutine is done. It is declared after `shown`, so it goes
    // first and no late frame writes to a variable that is gone.
    const QObject watching;
    QObject::connect(&Stage::Current().Window(), &QQuickWindow::frameSwapped, &watching,
                     [&] { shown = shown.value_or(Clock::now()); });
    co_await WaitUntil([&] { return shown.has_value(); });
    // Makes "offline_start" into "offline_shown". The name must contain "start", or replace
    // throws.
    name.replace(name.find("start"), std::string_view("start").size(), "shown");
    Report(name + "_ms", Milliseconds(*shown - conditions.Launched).count());
}

// Name and conditions are copied into the coroutine, and ReportShown refers to these copies while
// it is awaited. `obstacle` points into Launch, which stays until the game has ended.
Task<> Watch(std::string name, Conditions conditions, bool idle, std::string* obstacle)
{
    const auto givenUp = [&] { return Clock::now() > conditions.Launched + LONGEST_START; };
    // Launch starts this before App::Play, so the first look at the screen waits for a frame.
    co_await NextFrame();
    co_await WaitUntil([&] { return givenUp() || Playtest::ReachOf("StartButton").Point; });
    *obstacle = Playtest::ReachOf("StartButton").Obstacle;
    // Empty means that the button can be tapped. After a timeout the text stays, nothing is
    // reported, and Launch throws with it.
    if (obstacle->empty())
    {
        ReportStart(name, conditions);
        co_await ReportShown(name, conditions);
    }

    if (obstacle->empty() && idle)
    {
        // Lets the work left over from the start die down, so that it does not count as idling.
        co_await DelayReal(SETTLING);
        const CpuShare share;
        co_await DelayReal(IDLING);
        Report("idle_cpu_percent", share.Percent());
        Report("menu_rss_mb", ResidentMegabytes());
    }
    Application::Quit();
}

/// Starts the game just as `bingo` does, and times it until the menu takes taps.
void Launch(const std::string& name, const Conditions& conditions, bool idle = false)
{
    // Nothing is to open over the menu by itself.
    App::WheelController::Shown = App::DailyBonusController::Shown = true;
    Corvana::Framework::Config::SetOverrides({{"offerEnabled", false}});

    // Stays as it is if the game ends before Watch has looked for the button, so that this fails
    // too.
    std::string obstacle = "was never shown";
    Scope::Global().Run(Watch(name, conditions, idle, &obstacle));
    App::Play(conditions, conditions.ProgramName);
    if (!obstacle.empty())
        throw Playtest::Failure("the menu's StartButton {}", obstacle);
}

// Keeps events running, and with them the animation; merely sleeping would measure a window that
// stands still.
void RunEventsFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

}

void MeasureBareWindow(const Conditions& conditions)
{
    SetUpQt();
    // Qt keeps referring to the count and the name, so both must outlive the application.
    int count = 1;
    char* name = conditions.ProgramName;
    const QGuiApplication application(count, &name);
    QQmlEngine engine;
    QQmlComponent source(&engine);
    source.setData(BARE_WINDOW, {});
    const std::unique_ptr<QObject> root(
        source.createWithInitialProperties({{"width", Screen::SIZE.width()}, {"height", Screen::SIZE.height()}}));
    // Null both when the source failed to load and when it made something other than a window.
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window)
        throw Playtest::Failure("{}", source.errorString().toStdString());

    QEventLoop untilDrawn;
    QObject::connect(window, &QQuickWindow::frameSwapped, &untilDrawn, &QEventLoop::quit);
    untilDrawn.exec();
    ReportStart("bare_start", conditions);

    const CpuShare share;
    RunEventsFor(SETTLING);
    Report("bare_idle_cpu_percent", share.Percent());
    Report("bare_rss_mb", ResidentMegabytes());
}

void MeasureOfflineStart(const Conditions& conditions)
{
    Launch("offline_start", conditions);
}

void MeasureStartAndIdling(const Conditions& conditions)
{
    Launch("start", conditions, true);
}

}
