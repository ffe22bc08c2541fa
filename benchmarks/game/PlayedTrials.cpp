#include "FrameMeter.h"
#include "Trials.h"
#include "app/GameInstance.h"
#include "engine/core/FrameLoop.h"
#include "game/round/GameController.h"
#include "playtest/Script.h"
#include "playtest/hands/Failure.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Bench
{
namespace
{

using namespace Engine;
using Playtest::Run;
using Playtest::Session;

constexpr auto VETERAN = R"(
    consent-required
    set Persistent_dailyBonusReceivedTS 2000000000
    set PolicyApproved 1
    set TutorialGameCompleted 1
    set TutorialOptionsCompleted 1
    set TutorialSlotsCompleted 1
    set GameSpeed 5
    set Persistent_bingoPoints 200
    set Persistent_gamesCount 60
    set Persistent_gamesFinished 60
    set Persistent_skipsFree 1
    rounds 0)";

constexpr std::string_view MENU_BUTTONS[] = {
    "SettingsButton", "ShopButton",    "MapInfoButton", "CurrentLevelChip", "DaubersButton",
    "LandsButton",    "GalleryButton", "HousingButton", "StartButton",
};
constexpr int TIMED_ROUNDS = 2;
constexpr int CARDS = 4;
constexpr std::size_t SLOW_FRAMES_LISTED = 25;
/// Often enough to fill the caches of images and glyphs as play does.
constexpr int FRAMES_PER_DRAWING = 60;

Playtest::Setup SetupFor(const Conditions& conditions, bool offline)
{
    Playtest::Setup setup{.Offline = offline, .KeepsRequests = false};
    setup.DataFolder = conditions.DataFolder;
    setup.WindowSize = Screen::SIZE;
    return setup;
}

/// Starts the game, with the templates compiling behind it as in the window.
Screen Show(Session& session)
{
    Stage& stage = session.Game().GetStage();
    Run(session, "wait MainScene");
    stage.GetTemplates().CompileInBackground();
    return {stage.Window(), *session.RenderControl()};
}

double Percentile(std::vector<Frame> frames, Milliseconds Frame::* time, double share)
{
    std::ranges::sort(frames, {}, time);
    return (frames.at(std::lround(share * static_cast<double>(frames.size() - 1))).*time).count();
}

void ReportPercentile(const std::string& name, const std::vector<Frame>& frames, double share)
{
    Report(name + "_ms", Percentile(frames, &Frame::Wall, share));
    Report(name + "_cpu_ms", Percentile(frames, &Frame::Cpu, share));
}

void ListSlowest(std::vector<Frame> frames)
{
    std::ranges::sort(frames, std::greater(), &Frame::Cpu);
    frames.resize(std::min(frames.size(), SLOW_FRAMES_LISTED));
    for (const Frame& frame : frames)
    {
        fmt::print(stderr, "{:6.1f} ms, {:6.1f} on the processor, {:6.1f} of them drawing: {}\n", frame.Wall.count(),
                   frame.Cpu.count(), frame.Drawing.count(), frame.Where);
    }
}

}

void PreparePlayer(const Conditions& conditions)
{
    Session session(SetupFor(conditions, true));
    Run(session, VETERAN);
}

void MeasureFrames(const Conditions& conditions)
{
    Session session(SetupFor(conditions, false));
    Screen screen = Show(session);
    FrameMeter meter(screen);
    Run(session, "rounds 0");
    meter.Take();

    std::vector<Frame> frames;
    const auto play = [&](std::string_view label, const std::string& script) {
        Run(session, script);
        for (Frame& frame : meter.Take())
        {
            frame.Where += fmt::format(" ({})", label);
            frames.push_back(std::move(frame));
        }
    };
    for (const std::string_view button : MENU_BUTTONS)
        play(button, fmt::format("tap {}\n advance 3\n back\n rounds 0", button));
    play("to the map with four cards", "tap SwitchMapButton\n rounds 0");
    for (int round = 1; round <= TIMED_ROUNDS; ++round)
    {
        const std::string label = fmt::format("round {}", round);
        play(label, "daub-all");
        if (const int cards = App::GameController::Instance()->mCardsCount; cards != CARDS)
            throw Playtest::Failure("{} had {} cards", label, cards);
        play("after " + label, "rounds 1");
    }

    std::vector<Frame> calling;
    std::ranges::copy_if(frames, std::back_inserter(calling), &Frame::CallsBalls);
    ReportPercentile("frame_median", calling, 0.5);
    ReportPercentile("frame_p99", calling, 0.99);
    ReportPercentile("worst_frame", frames, 1);
    if (conditions.Verbose)
        ListSlowest(frames);
}

/// A player who comes back each day, to play ten rounds on the next of the four maps and visit the house.
void MeasureGrowth(const Conditions& conditions)
{
    constexpr int ROUNDS_A_DAY = 10;
    constexpr int MAPS = 4;
    Session session(SetupFor(conditions, false));
    // All maps are open.
    Run(session, "set Persistent_landsTicketsCount 60\n set LandsFxDone 1");
    Screen screen = Show(session);
    Scope drawing;
    FrameLoop::On(Phase::Save).Add(drawing, [&] {
        if (Time::FrameCount() % FRAMES_PER_DRAWING == 0)
            screen.Draw();
    });

    const int warmUp = conditions.Rounds / 10;
    double whenWarm = 0;
    for (int round = 1; round <= conditions.Rounds; ++round)
    {
        const int day = (round - 1) / ROUNDS_A_DAY;
        if (round % ROUNDS_A_DAY == 1)
            Run(session,
                fmt::format("rounds 0\n tap LandsButton\n wait MapChoice_{0}\n tap MapChoice_{0}", day % MAPS + 1));
        Run(session, "rounds 1");
        if (round % ROUNDS_A_DAY == 0)
            Run(session, "tap HousingButton\n advance 5\n rounds 0\n skip 24");
        if (round == warmUp)
            whenWarm = ResidentMegabytes();
        if (conditions.Verbose && round % warmUp == 0)
            fmt::print(stderr, "{:6.1f} MB after round {}\n", ResidentMegabytes(), round);
    }
    Report("rss_growth_mb", ResidentMegabytes() - whenWarm);
}

}
