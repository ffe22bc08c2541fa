/*
 * Switches scenes by index and keeps the active root and the pending load in state shared by the
 * whole file. `Load` swaps scenes at once, while `LoadAsync` only records a request that
 * `ContinueLoading` advances by one step per call. `Unload` ends the old scene's components before
 * it removes or hides their root.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Errors.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"

#include <QPointer>

#include <utility>

namespace Engine
{
namespace
{

std::vector<std::string> sceneNames;
std::shared_ptr<SceneLoad> loading;
int activeIndex = Scenes::NONE;
QPointer<QQuickItem> activeRoot;
bool activeHasKeptItems = false;

}

void Scenes::SetList(std::vector<std::string> names)
{
    sceneNames = std::move(names);
}

void Scenes::Load(int index)
{
    // Looked up before anything is unloaded: an index outside the list or a missing template
    // throws while the old scene is still in place.
    QQmlComponent* source = Detail::RequireTemplate(sceneNames.at(index));
    const int previous = activeIndex;
    if (previous != NONE)
    {
        Unload();
        RunGuarded([&] { OnSceneUnloaded.Raise(previous); });
    }

    // Set before the scene is made, so that its components already see the new index while they
    // are created.
    activeIndex = index;
    QQuickItem& layer = Stage::Current().SceneLayer();
    activeRoot = Instantiate(source, &layer, {{"width", layer.width()}, {"height", layer.height()}});
    FillParent(*activeRoot);
    RunGuarded([&] { OnActiveSceneChanged.Raise(previous, index); });
    RunGuarded([&] { OnSceneLoaded.Raise(index); });
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index)
{
    // A new request takes the place of a pending one, whose progress then stops where it was.
    loading = std::make_shared<SceneLoad>();
    loading->_index = index;
    return loading;
}

int Scenes::ActiveIndex()
{
    return activeIndex;
}

void Scenes::KeepAcrossScenes(QQuickItem* item)
{
    QQuickItem& layer = Stage::Current().KeptLayer();
    item->setParent(&layer);
    item->setParentItem(&layer);
    activeHasKeptItems = true;
}

void Scenes::ContinueLoading()
{
    if (!loading)
        return;

    if (loading->_progress < SceneLoad::HELD_PROGRESS)
    {
        loading->_progress = SceneLoad::HELD_PROGRESS;
        Detail::RequireTemplate(sceneNames.at(loading->_index));
    }
    else if (!loading->_held)
    {
        // Cleared before `Load`, so that a load that throws is not tried again in each frame, and
        // a `LoadAsync` called during it is not lost.
        const auto finished = std::exchange(loading, nullptr);
        Load(finished->_index);
        finished->_progress = 1;
    }
}

void Scenes::Forget()
{
    loading = nullptr;
    activeIndex = NONE;
    activeRoot = nullptr;
    activeHasKeptItems = false;
}

void Scenes::Unload()
{
    // Reset for the next scene, even when the root is already gone and there is nothing to unload.
    const bool hasKeptItems = std::exchange(activeHasKeptItems, false);
    if (!activeRoot)
        return;

    LifeCycle::EndLives(*activeRoot);
    // The bindings of kept items live in the context of the scene's root, so that has to stay, hidden and lifeless.
    if (hasKeptItems)
        activeRoot->setVisible(false);
    else
        delete activeRoot.data();
}

}
