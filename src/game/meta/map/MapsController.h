#pragma once

#include "engine/scene/Component.h"

#include <QQmlComponent>
#include <QQmlListProperty>

#include <vector>

namespace App
{

class MapCameraDragController;
class MapController;

/// The level map behind the menu. It makes each map when it is first needed, and shows one at a time. An `index` is a
/// map's number less one.
class MapsController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/meta/map/MapCameraDragController.h")
    Q_PROPERTY(App::MapCameraDragController* mapCameraDragController MEMBER mCamera REQUIRED)
    /// The parent of the maps, which the camera moves.
    Q_PROPERTY(QQuickItem* canvas MEMBER mCanvas REQUIRED)
    Q_PROPERTY(QQuickItem* levelAnim MEMBER mLevelAnim REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> mapTemplates READ MapTemplates)

public:
    using Component::Component;

    void InitMap(int index);
    void SetMap(int index);

    // These concern the map that is shown; see `MapController`.
    void RefreshLevelChips(int userLevel, bool mapScroll);
    void SrollToCurrentLevel();
    void PlayGateClosedAnimation(int level);
    void PlayGateOpeningAnimation(int level);
    /// Always ends by refreshing the menu, which ends the level-up.
    void PlayNextLevelAnimation(int level);

protected:
    void OnCreated() override;

private:
    QQmlListProperty<QQmlComponent> MapTemplates() { return {this, &mMapTemplates}; }
    MapController* ActiveMap() const;
    Engine::Task<> NextLevelRoutine(int level);

    MapCameraDragController* mCamera = nullptr;
    QQuickItem* mCanvas = nullptr;
    QQuickItem* mLevelAnim = nullptr;
    QList<QQmlComponent*> mMapTemplates;
    std::vector<MapController*> mMaps;
};

}
