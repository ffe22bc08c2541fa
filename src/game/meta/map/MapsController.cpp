/*
 * Creates maps on demand, keeps one of them active and passes the menu's requests on to it.
 * `mMaps` has a slot for each template, null until `InitMap` fills it, and the active map is found
 * by its own flag. While there is none, requests to the map do nothing.
 */
#include "game/meta/map/MapsController.h"

#include "engine/scene/Objects.h"
#include "game/meta/map/MapController.h"
#include "game/meta/menu/MainMenuController.h"

#include <algorithm>

using namespace Engine;

namespace App
{

void MapsController::OnCreated()
{
    mMaps.resize(mMapTemplates.size());
}

void MapsController::InitMap(int index)
{
    // A second call for the same map does nothing, and an index outside the list throws.
    if (mMaps.at(index))
        return;

    auto* map = Instantiate<MapController>(mMapTemplates[index], mCanvas);
    // `Init` gives the map its size, which the camera needs for its limits in `SetContent`.
    map->Init(mLevelAnim);
    // A new map counts as active from the start, so this has to be asked before it enters `mMaps`.
    const bool isFirst = !ActiveMap();
    map->SetActive(isFirst);
    // The camera keeps the first map as its content. Later maps read the same layout and so have
    // the same height.
    if (isFirst)
        mCamera->SetContent(map);
    mMaps[index] = map;
}

void MapsController::SetMap(int index)
{
    index = std::clamp(index, 0, static_cast<int>(mMaps.size()) - 1);
    InitMap(index);
    for (MapController* map : mMaps)
    {
        if (map)
            map->SetActive(map == mMaps[index]);
    }
}

MapController* MapsController::ActiveMap() const
{
    const auto active = std::ranges::find_if(mMaps, [](const MapController* map) { return map && map->IsActive(); });
    return active != mMaps.end() ? *active : nullptr;
}

void MapsController::RefreshLevelChips(int userLevel, bool mapScroll)
{
    if (MapController* map = ActiveMap())
        map->RefreshLevelChips(userLevel, mapScroll);
}

void MapsController::SrollToCurrentLevel()
{
    if (MapController* map = ActiveMap())
        map->SrollToCurrentLevel(false);
}

void MapsController::PlayGateClosedAnimation(int level)
{
    if (MapController* map = ActiveMap())
        map->PlayGateClosedAnimation(level);
}

void MapsController::PlayGateOpeningAnimation(int level)
{
    if (MapController* map = ActiveMap())
        map->PlayGateOpeningAnimation(level);
}

void MapsController::PlayNextLevelAnimation(int level)
{
    GetScope().Run(NextLevelRoutine(level));
}

Task<> MapsController::NextLevelRoutine(int level)
{
    // Without a map there is nothing to wait for, but the refresh below still follows. It does not
    // scroll, as the animation has already placed the camera.
    if (MapController* map = ActiveMap())
        co_await map->PlayNextLevelAnimation(level);
    MainMenuController::Instance()->Refresh(false, false);
}

}

#include "moc_MapsController.cpp"
