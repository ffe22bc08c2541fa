/*
 * Starts loading a scene in the background with its activation held. `Init` ends once progress
 * reaches the held mark, and entering the scene takes a separate call.
 */
#include "framework/bootstrap/scene/SceneLoadingSegment.h"

#include "engine/core/Waits.h"

namespace Corvana::Framework
{

constexpr int MAIN_SCENE = 1;

Engine::Task<> SceneLoadingSegment::Init()
{
    co_await Engine::NextFrame();
    _loadingOperation = Engine::Scenes::LoadAsync(MAIN_SCENE);
    _loadingOperation->HoldActivation();
    co_await Engine::WaitUntil([this] { return _loadingOperation->Progress() >= Engine::SceneLoad::HELD_PROGRESS; });
}

void SceneLoadingSegment::ActivateScene()
{
    _loadingOperation->AllowActivation();
}

}
