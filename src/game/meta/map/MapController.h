#pragma once

#include "engine/scene/Component.h"
#include "game/meta/map/MapCameraDragController.h"
#include "game/meta/map/MapPages.h"

#include <QQmlComponent>

#include <vector>

namespace App
{

class MapGate;
class MapLevelChip;

/// One of the four maps: the chips and gates along its path. A level of 0 or less means the player's own.
class MapController : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(App::MapCameraDragController* camera MEMBER mCamera NOTIFY cameraChanged REQUIRED)
    Q_PROPERTY(QQmlComponent* chipTemplate MEMBER mChipTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* gateTemplate MEMBER mGateTemplate REQUIRED)

public:
    using Component::Component;

    /// Lays out the path. `levelAnim` is the effect that greets the badge on a new chip; it plays when it is shown.
    void Init(QQuickItem* levelAnim);

    void SetActive(bool active);
    /// Whether this is the chosen map, also while the menu is away.
    bool IsActive() const { return mActive; }

    int GetLevelsOffset(int userLevel) const;
    void RefreshLevelChips(int userLevel, bool mapScroll);
    void SrollToCurrentLevel(bool withTween);
    void SrollToPrevLevel(bool withTween);

    void PlayGateClosedAnimation(int level);
    /// False when the level opens no gate.
    bool PlayGateOpeningAnimation(int level);
    /// Walks the badge to a level just reached. Ends when the game may go on, shortly before the badge arrives.
    Engine::Task<> PlayNextLevelAnimation(int userLevel);

signals:
    void cameraChanged();

private:
    void ShowPage(int offset, int userLevel);
    void ScrollTo(int level, bool withTween, MapCameraDragController::Mode mode);
    MapGate* GateOf(int level) const;
    void GreetBadge(const MapLevelChip& chip);

    MapCameraDragController* mCamera = nullptr;
    QQmlComponent* mChipTemplate = nullptr;
    QQmlComponent* mGateTemplate = nullptr;
    QQuickItem* mLevelAnim = nullptr;

    std::vector<MapLevelChip*> mLevelChips;
    std::vector<MapGate*> mGates;
    MapPages mPages;
    bool mActive = true;
};

}
