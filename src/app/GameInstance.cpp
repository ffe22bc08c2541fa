/*
 * Builds the game around a stage, steps it and takes it down in a fixed order. The stage comes
 * first, since the SDKs add screens to it, and the start scene loads last. One flag, set by
 * SetInBackground, decides whether Step runs a frame or only lets real time pass.
 */
#include "app/GameInstance.h"

#include "app/Sdks.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "game/shell/routines/RoutineController.h"
#include "game/shell/services/RunReset.h"

#include <utility>

namespace App
{

using namespace Engine;

GameInstance::GameInstance(QSize windowSize, QQuickRenderControl* renderControl)
    : _stage(std::make_unique<Stage>(windowSize, renderControl))
{
    InstallSdks(Folders::Persistent());
    Scenes::SetList({"StartScene", "MainScene"});
    Scenes::Load(0);
}

GameInstance::~GameInstance()
{
    // Announced before the save, so that preferences changed by a listener are still written.
    Application::NotifyQuitting();
    Preferences::Save();
    // Tasks that belong to the process may still refer to the scene, so they end before it.
    Scope::Global().Clear();
    RoutineController::Reset();
    _stage.reset();
    FrameLoop::ShutDown();

    ResetAfterRun();
}

void GameInstance::Step(Seconds length)
{
    if (_inBackground)
        Time::SkipReal(length);
    else
        FrameLoop::Step(length);
}

void GameInstance::SetInBackground(bool inBackground)
{
    // The exchange stores the new state and gives the old one, so a repeated report neither
    // notifies nor saves again.
    if (std::exchange(_inBackground, inBackground) == inBackground)
        return;

    Application::SetFocused(!inBackground);
    Application::SetPaused(inBackground);
    Preferences::Save();
}

}
