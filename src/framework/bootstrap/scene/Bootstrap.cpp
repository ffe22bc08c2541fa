/*
 * Drives the loading flow from registration to the change of scene, then removes itself. Resolve
 * starts the flow, OnReady activates the loaded scene, and OnSceneActivated reports and runs
 * Finish; without a scene step, OnReady only reports.
 */
#include "framework/bootstrap/scene/Bootstrap.h"

#include "engine/core/Errors.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "framework/bootstrap/scene/SceneLoadingSegment.h"

namespace Corvana::Framework
{

using Engine::Scenes;

void Bootstrap::Register(IBaseDIService& builder)
{
    UpdateProgressor(0);
    RegisterLoadingFlow();
    _flow.Register(builder);
}

void Bootstrap::Resolve()
{
    _flow.Resolve(DIContainer());
    // Subscribed before StartLoading, during which steps may already become ready and raise
    // progress.
    _flow.OnProgress.Add(this, &Bootstrap::UpdateProgressor);
    _flow.OnReady.Add(this, &Bootstrap::OnReady);

    SetProgressorSettings();
    _flow.StartLoading(_debugEventEnabled ? std::optional(Engine::Seconds(_debugEventDelay)) : std::nullopt);
}

void Bootstrap::OnReady()
{
    auto* sceneSegment = TryGetSegment<SceneLoadingSegment>();
    if (!sceneSegment)
        return _flow.ReportLoaded();

    // Everything up to the activation prepares for it: this object must outlive the old scene,
    // hear of the change and know which index it started from.
    Scenes::KeepAcrossScenes(this);
    Scenes::OnActiveSceneChanged.Add(this, &Bootstrap::OnSceneActivated);
    _startSceneBuildIndex = Scenes::ActiveIndex();
    _flow.BeginSceneActivation();
    sceneSegment->ActivateScene();
}

void Bootstrap::OnSceneActivated(int /*previous*/, int next)
{
    if (next == _startSceneBuildIndex)
        return;

    // Later scene changes must not report or destroy again.
    Scenes::OnActiveSceneChanged.Remove(this, &Bootstrap::OnSceneActivated);
    // A tracker's failure must not leave the loading screen over the game.
    Engine::RunGuarded([this] { _flow.ReportLoaded(); });
    GetScope().Run(Finish());
}

Engine::Task<> Bootstrap::AfterSceneActivated()
{
    co_return;
}

Engine::Task<> Bootstrap::Finish()
{
    co_await AfterSceneActivated();
    Engine::Destroy(this);
}

}
