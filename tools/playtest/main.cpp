/*
 * Reads the options and a script, splits the script at its restarts and plays the parts in order
 * on one data folder. Each part but the last runs in a forked child, and the last in this process.
 * The first part that fails ends the run and gives its status. StatusOf turns an exception into a
 * message and a failing status, in the child as in main.
 */
#include "engine/core/Console.h"
#include "engine/storage/Files.h"
#include "playtest/Script.h"
#include "playtest/hands/Failure.h"

#include <CLI/CLI.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <iterator>

namespace
{

using namespace Playtest;

std::string ReadScript(const std::string& file)
{
    if (file == "-")
        return {std::istreambuf_iterator(std::cin), {}};
    if (auto text = Engine::ReadFile(file))
        return *text;
    throw Failure("cannot read {}", file);
}

template <class Work>
int StatusOf(Work work)
{
    try
    {
        return work();
    }
    catch (const std::exception& error)
    {
        // Puts the output so far ahead of the error when both go to the same place.
        std::fflush(stdout);
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

int RunHere(const Setup& setup, const Script& script)
{
    Session session(setup);
    Run(session, script);
    session.Quit();
    // Checked after quitting, so that exceptions logged on the way out count too.
    session.Log().ThrowOnException();
    return EXIT_SUCCESS;
}

/// The game's statics last as long as its process, so only a new process is a true restart.
int RunInChild(const Setup& setup, const Script& script)
{
    const pid_t child = fork();
    if (child == 0)
    {
        // The child dies with its parent, so an interrupted run leaves no game behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Exits here so that the child never returns into the loop of RunAll. That also skips the
        // destructors of the caller's locals, among them the scratch folder, which the parent
        // still needs.
        std::exit(StatusOf([&] { return RunHere(setup, script); }));
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        throw Failure("cannot start a process");
    if (WIFSIGNALED(status))
        throw Failure("the game died of signal {}", WTERMSIG(status));
    return WEXITSTATUS(status);
}

int RunAll(Setup setup, const Script& script)
{
    // Lasts until all parts have run, so that what one saves is there for the next.
    const QTemporaryDir scratch;
    if (setup.DataFolder.empty())
        setup.DataFolder = scratch.path().toStdString();

    // The last run stays in this process, where a debugger finds it.
    const std::vector<Script> runs = SplitAtRestarts(script);
    // Needs at least one part, or the size minus one would wrap around. Without a restart the loop
    // does nothing.
    for (const Script& run : std::span(runs).first(runs.size() - 1))
    {
        if (const int status = RunInChild(setup, run); status != EXIT_SUCCESS)
            return status;
    }
    return RunHere(setup, runs.back());
}

}

int main(int count, char** arguments)
{
    Setup setup{.KeepsRequests = false};
    std::string scriptFile;
    std::string configFile;
    bool verbose = false;

    CLI::App commandLine("Plays a script on the real game, without a screen and faster than life.", "playtest");
    setup.DeclareIn(commandLine);
    commandLine.add_option("--config", configFile, "JSON that overrides configuration keys")->type_name("FILE");
    commandLine.add_option("--seed", setup.Seed, "Seeds the game's luck")->type_name("N");
    commandLine.add_flag("--offline", setup.Offline, "Play without a backend");
    commandLine.add_flag("--verbose", verbose, "Print all of the game's console");
    commandLine.add_option("SCRIPT", scriptFile, "A file of commands, or - for standard input")->required();
    commandLine.footer(DescribeCommands());
    if (const auto status = App::ParseCommandLine(commandLine, count, arguments))
        return *status;

    // Writing to a closed connection would otherwise end the process. Now the write fails with an
    // error. Forked children inherit this.
    std::signal(SIGPIPE, SIG_IGN);
    Engine::Console::PrintFrom(verbose ? Engine::LogChannel::Info : Engine::LogChannel::Error);
    return StatusOf([&] {
        if (!configFile.empty())
            setup.MergeConfigFile(configFile);
        setup.ScriptFolder = std::filesystem::path(scriptFile).parent_path();
        return RunAll(setup, ParseScript(ReadScript(scriptFile)));
    });
}
