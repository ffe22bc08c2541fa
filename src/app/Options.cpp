/*
 * Turns the command line into Options, or into an exit status. DeclareIn binds the options to the
 * members of its object, which must therefore stay in place until parsing is over. A size that
 * ParseSize refuses becomes a CLI error, which ParseCommandLine prints as one line.
 */
#include "app/Options.h"

#include <QStringList>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace App
{
namespace
{

constexpr int MIN_SIDE = 100;
constexpr int MAX_SIDE = 8192;
constexpr int BAD_USAGE = 2;

}

void Options::DeclareIn(CLI::App& commandLine)
{
    const auto readSize = [this](const std::string& text) {
        if (WindowSize = ParseSize(text); !WindowSize)
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each {} to {}", MIN_SIDE, MAX_SIDE));
    };
    commandLine.add_option("--data-dir", DataFolder, "Where the player's data is kept")->type_name("DIR");
    commandLine.add_option("--settings", SettingsFile, "JSON that overrides the build settings")->type_name("FILE");
    commandLine.add_option_function<std::string>("--size", readSize, "The window's size in pixels")->type_name("WxH");
}

std::optional<QSize> ParseSize(const std::string& text)
{
    const QStringList sides = QString::fromStdString(text).split('x');
    // Text that is no number reads as 0, so "540xabc" becomes 540x0; without exactly two parts the
    // size is -1x-1. Both fail the range check below.
    const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    // Clamping changes just the sizes out of range: 50x960 would become 100x960, differs, and is
    // refused.
    if (size != size.expandedTo({MIN_SIDE, MIN_SIDE}).boundedTo({MAX_SIDE, MAX_SIDE}))
        return std::nullopt;
    return size;
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int count, char** arguments)
{
    try
    {
        commandLine.parse(count, arguments);
        return std::nullopt;
    }
    catch (const CLI::Success& request)
    {
        // Help and version arrive as exceptions too; exit prints their text and gives 0.
        return commandLine.exit(request);
    }
    catch (const CLI::ParseError& error)
    {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return BAD_USAGE;
    }
}

}
