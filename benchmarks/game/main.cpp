/*
 * Runs the trials, each in a child process, and is itself the program that those children run.
 * Without --trial, RunAll prepares a player once, gives every chosen trial its own copy of that
 * player's folder, and starts this program again through RunTrial. With --trial, main looks up one
 * function in TRIALS and calls it in this process. Figures go straight from the children to
 * stdout, while a failure travels back as an exit code and ends the whole run.
 */
#include "Screen.h"
#include "Trials.h"
#include "backend/LocalBackend.h"
#include "engine/core/Console.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "playtest/hands/Failure.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <CLI/CLI.hpp>

#include <csignal>

namespace
{

using namespace Bench;
using Playtest::Failure;
namespace fs = std::filesystem;

// The names are also what --trial accepts. One that users may choose has to be in the list in main
// as well, where "prepare" is left out.
const std::map<std::string, void (*)(const Conditions&)> TRIALS = {
    {"prepare", PreparePlayer},       {"bare", MeasureBareWindow}, {"offline", MeasureOfflineStart},
    {"start", MeasureStartAndIdling}, {"frames", MeasureFrames},   {"growth", MeasureGrowth},
};

/// Runs this program again for one trial, so that loading it counts towards the start.
void RunTrial(const std::string& name, const Conditions& conditions)
{
    QStringList arguments;
    const auto pass = [&](const char* option, const auto& value) {
        arguments << option << QString::fromStdString(fmt::to_string(value));
    };
    pass("--trial", name);
    pass("--data-dir", conditions.DataFolder.string());
    pass("--rounds", conditions.Rounds);
    // Without a file the option is left out, and the child's path stays empty.
    if (!conditions.SettingsFile.empty())
        pass("--settings", conditions.SettingsFile.string());
    if (conditions.Verbose)
        arguments << "--verbose";
    // Read last, right before the child starts. The steady clock counts from the same point in
    // every process on Linux, so the child can subtract this from its own time.
    pass("--launched", Clock::now().time_since_epoch().count());

    // Waits for the child and passes its output through. A crash or a failed start also differs
    // from EXIT_SUCCESS.
    if (QProcess::execute(QCoreApplication::applicationFilePath(), arguments) != EXIT_SUCCESS)
        throw Failure("the trial \"{}\" failed", name);
}

void RunAll(Conditions conditions, const std::vector<std::string>& names)
{
    int count = 1;
    // applicationFilePath in RunTrial needs an application object to exist.
    const QCoreApplication application(count, &conditions.ProgramName);
    // Deleted on return and on failure alike, with all player folders in it. It is declared before
    // the backend, which keeps its data inside and so goes first.
    const QTemporaryDir scratch;
    const fs::path folder = scratch.path().toStdString();
    const Backend::LocalBackend backend(
        {.dataFolder = folder / "backend", .servedFolder = Engine::Folders::Packaged().parent_path() / "served"});
    const fs::path settings = folder / "settings.json";
    if (!Engine::WriteFileWhole(settings, backend.ClientSettings().dump()))
        throw Failure("cannot write {}", settings.string());

    conditions.DataFolder = folder / "player";
    RunTrial("prepare", conditions);
    for (const std::string& name : names)
    {
        conditions.DataFolder = folder / name;
        // A fresh copy for each trial, so that none sees what another has played or stored.
        fs::copy(folder / "player", conditions.DataFolder, fs::copy_options::recursive);
        // Only "start" gets the settings of the local backend; the others run without the option.
        conditions.SettingsFile = name == "start" ? settings : "";
        RunTrial(name, conditions);
    }
    // The largest of all children so far, the preparing one included, not their sum.
    Report("peak_rss_mb", LargestChildMegabytes());
}

}

int main(int count, char** arguments)
{
    Conditions conditions{.ProgramName = arguments[0]};
    conditions.WindowSize = Screen::SIZE;
    std::vector<std::string> names = {"bare", "offline", "start", "frames", "growth"};
    std::string trial;
    Clock::rep launched = 0;

    CLI::App commandLine("Measures the game on the software renderer, and prints a line for each figure.",
                         "bench-game");
    commandLine.add_option("--rounds", conditions.Rounds, "Memory growth is taken from a tenth of these to the last")
        ->check(CLI::Range(10, 100'000))
        ->capture_default_str();
    commandLine.add_option("--only", names, "The trials to run")->check(CLI::IsMember(names))->capture_default_str();
    commandLine.add_flag("--verbose", conditions.Verbose, "List the slowest frames and the memory on the way");

    // How it calls itself.
    CLI::App* hidden = commandLine.add_option_group("");
    hidden->add_option("--trial", trial)->check(CLI::IsMember(TRIALS));
    hidden->add_option("--data-dir", conditions.DataFolder);
    hidden->add_option("--settings", conditions.SettingsFile);
    hidden->add_option("--launched", launched);
    if (const auto status = App::ParseCommandLine(commandLine, count, arguments))
        return *status;
    // Turns the ticks from RunTrial back into a time point. They are 0 where --launched is absent,
    // as in the parent, which does not use them.
    conditions.Launched = Clock::time_point(Clock::duration(launched));

    // Set before any Qt application exists, and inherited by the children.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QUICK_BACKEND");
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Writing to a closed pipe then gives an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    Engine::Console::PrintFrom(Engine::LogChannel::Exception);
    try
    {
        if (trial.empty())
            RunAll(conditions, names);
        else
            TRIALS.at(trial)(conditions);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        // In a child, this line tells the reason and the exit code makes RunTrial throw in the
        // parent, which then ends the same way.
        fmt::print(stderr, "bench-game: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
