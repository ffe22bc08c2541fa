/*
 * Starts the process's services in order, runs the game in Qt's event loop and closes up after it.
 * The settings are merged before the platform reads them, and the data folder is locked before Qt
 * starts. The folder is declared before the application and the game, so it is released after
 * both.
 */
#include "app/Play.h"

#include "app/DataFolder.h"
#include "app/Desktop.h"
#include "app/GameInstance.h"
#include "app/ScreenSaverHold.h"
#include "app/WindowDriver.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/QtSetup.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/BuildSettings.h"

#include <QGuiApplication>

namespace App
{
namespace
{

using namespace Engine;

void RunGame(QSize windowSize)
{
    GameInstance game(windowSize);
    // Locals are destroyed in reverse, so the driver goes before the game that it refers to.
    const WindowDriver driver(game);
    ScreenSaverHold screenSaverHold;
    Scenes::OnActiveSceneChanged.Add(Scope::Global(),
                                     [](int, int) { Stage::Current().GetTemplates().CompileInBackground(); });
    QGuiApplication::exec();
}

}

void Play(const Options& options, char* programName)
{
    WindowDriver::CatchSignals();
    if (!options.SettingsFile.empty())
        BuildSettings::MergeFile(options.SettingsFile);
    if (!HasDisplay())
        throw std::runtime_error("there is no display: start the game from a desktop, or set DISPLAY");
    const DataFolder folder(options.DataFolder.empty() ? DataFolder::Default() : options.DataFolder);

    SetUpQt();
    // Qt sees the program's name alone, not the game's options. It keeps references to both
    // variables, so they must outlive the application.
    int count = 1;
    const QGuiApplication application(count, &programName);
    WindowDriver::ReadDate();
    Random::Global() = Random::Incidental().Fork();
    InstallDesktopPlatform();

    Audio::Open();
    // The default size asks for the primary screen, so it can be worked out only now that the
    // application exists.
    RunGame(options.WindowSize.value_or(DefaultWindowSize()));
    Audio::Close();
}

}
