#pragma once

#include <QSize>

#include <filesystem>
#include <optional>
#include <string>

namespace CLI
{
class App;
}

namespace App
{

/// What every way of starting the game can be told.
struct Options
{
    /// Empty when none was asked for.
    std::filesystem::path DataFolder;
    std::filesystem::path SettingsFile;
    std::optional<QSize> WindowSize;

    /// Declares `--data-dir`, `--settings` and `--size`, to be read into this.
    void DeclareIn(CLI::App& commandLine);
};

/// Reads "540x960". Gives nothing for anything else, or for a size that no window has.
std::optional<QSize> ParseSize(const std::string& text);

/// Gives the exit status when the program should end here: after the help, or after one line on a bad argument.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int count, char** arguments);

}
