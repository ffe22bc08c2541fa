#include "app/DataFolder.h"
#include "app/Desktop.h"
#include "app/GameInstance.h"
#include "app/Options.h"
#include "app/ScreenSaverHold.h"
#include "app/WindowDriver.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/QtSetup.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/BuildSettings.h"

#include <QGuiApplication>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace
{

using namespace App;
using namespace Engine;

void RunGame(QSize windowSize)
{
    GameInstance game(windowSize);
    const WindowDriver driver(game);
    ScreenSaverHold screenSaverHold;
    Scenes::OnActiveSceneChanged.Add(Scope::Global(),
                                     [](int, int) { Stage::Current().GetTemplates().CompileInBackground(); });
    QGuiApplication::exec();
}

/// Whatever can refuse the start comes before anything is written.
void Play(const Options& options, char* programName)
{
    WindowDriver::CatchSignals();
    if (!options.SettingsFile.empty())
        BuildSettings::MergeFile(options.SettingsFile);
    if (!HasDisplay())
        throw std::runtime_error("there is no display: start the game from a desktop, or set DISPLAY");
    const DataFolder folder(options.DataFolder.empty() ? DataFolder::Default() : options.DataFolder);

    SetUpQt();
    int count = 1;
    const QGuiApplication application(count, &programName);
    WindowDriver::ReadDate();
    Random::Global() = Random::Incidental().Fork();
    InstallDesktopPlatform();

    Audio::Open();
    RunGame(options.WindowSize.value_or(DefaultWindowSize()));
    Audio::Close();
}

}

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
