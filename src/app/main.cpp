/*
 * Reads the command line and plays the game, turning the outcome into an exit status. Help,
 * version and bad arguments end the program before Play is reached; an exception from Play becomes
 * one line on stderr and a failure status.
 */
#include "app/Desktop.h"
#include "app/Options.h"
#include "app/Play.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace App;

int main(int count, char** arguments)
{
    Options options;
    CLI::App commandLine("75-ball bingo for one player.", "bingo");
    commandLine.set_version_flag("--version", "bingo " + Version());
    options.DeclareIn(commandLine);
    if (const auto status = ParseCommandLine(commandLine, count, arguments))
        return *status;

    try
    {
        Play(options, arguments[0]);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "bingo: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
