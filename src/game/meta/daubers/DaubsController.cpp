/*
 * Decides which daubers are won and which one marks the cards, and animates a new one into the
 * menu's button. The static queries work from points, config and one saved index, and need no
 * instance. The component itself holds the button's state and the flight, which blocks the menu
 * from PlayGetDauberAnimation until OnDauberArrived.
 */
#include "game/meta/daubers/DaubsController.h"

#include "engine/scene/Geometry.h"
#include "engine/scene/Published.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "engine/ui/Tween.h"
#include "game/meta/daubers/DauberSets.h"
#include "game/meta/lands/TicketsController.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"

#include <array>

using namespace Engine;

namespace App
{

namespace
{

// Maps from this number on count only while the lands are open.
constexpr int FIRST_LANDS_MAP = 3;

// Together the three stages take 1.9 seconds, during which the menu is blocked.
constexpr float APPEAR_SECONDS = 0.45f;
constexpr float ADMIRE_SECONDS = 0.9f;
constexpr float FLY_SECONDS = 0.55f;
constexpr double ARRIVAL_SCALE = 0.25;

Published<DaubsController> instance;

/// The level that counts for a map's set: 0 while the map is closed.
int CollectionLevel(int map)
{
    // Level 0 is below the lowest winning level, 1, so a closed map has no won daubers.
    if (map >= FIRST_LANDS_MAP && !TicketsController::AreLandsOpen())
        return 0;
    const UserData& user = UserData::Instance();
    // Ordered by map number, so map 1 reads the first entry; the map must be 1 to 4.
    const std::array points{&user.bingoPoints, &user.bingoPointsAlt, &user.bingoPointsThree, &user.bingoPointsFour};
    return UserLevelController::GetLevel(points[map - 1]->Value(), map);
}

}

DaubsController* DaubsController::Instance()
{
    return instance.Get();
}

void DaubsController::OnCreated()
{
    instance.Set(this);
}

void DaubsController::OnEnabled()
{
    RefreshDaubersCollectionAvailable();
}

QString DaubsController::GetDaubForReward(int map, int level)
{
    // Levels 1, 5, 9 and so on give a reward. On map 1, level 5 gives index 1, "daubers/1-1",
    // level 6 gives nothing, and level 81 starts the set again at index 0.
    return (level - 1) % DauberSets::LEVELS_APART == 0 ? DauberSets::SpriteOf(DauberSets::LatestAt(map, level))
                                                       : QString();
}

QString DaubsController::GetDaubForLevel(int map, int level)
{
    // With the collection switched off the saved choice is ignored but kept. An index of -1 has no
    // sprite, so the latest won dauber is used: on map 2 at level 6 that is index 21.
    const QString selected = AppConfig::GetDaubsCollection() ? DauberSets::SpriteOf(SelectedDauber()) : QString();
    return selected.isEmpty() ? DauberSets::SpriteOf(DauberSets::LatestAt(map, level)) : selected;
}

DaubsController::Collection DaubsController::GetDaubsForCollection()
{
    Collection collection;
    for (int index = 0; index < DauberSets::COUNT; ++index)
    {
        // Won once its level is reached, with no wrap after level 80: reckoned from the latest reward alone, a player
        // at level 81 would lose the daubers already won.
        const bool won = CollectionLevel(DauberSets::MapOf(index)) >= DauberSets::LevelOf(index);
        (won ? collection.Won : collection.NotWon)[index] = DauberSets::SpriteOf(index);
    }
    return collection;
}

int DaubsController::GetDauberLevelByCollectionItemIndex(int itemIndex)
{
    return DauberSets::LevelOf(itemIndex);
}

int DaubsController::SelectedDauber()
{
    return Preferences::GetInt(SELECTED_DAUBER_STRING, -1);
}

void DaubsController::SetSelectedDauber(int itemIndex)
{
    Preferences::SetInt(SELECTED_DAUBER_STRING, itemIndex);
}

void DaubsController::RefreshDaubersCollectionAvailable()
{
    // Offered depends on the configuration alone, locked on the player's progress, so a button can
    // be offered and still locked.
    mCollectionOffered = AppConfig::GetDaubsEnabled() && AppConfig::GetDaubsCollection();
    mCollectionLocked = !UserData::Instance().CheckDaubsCollectionAvailable();
    emit changed();
}

void DaubsController::UnlockDaubersCollection()
{
    // Opened directly, without asking UserData again; listeners see the unlocked state before
    // collectionOpened arrives.
    mCollectionLocked = false;
    emit changed();
    emit collectionOpened();
    AudioController::PlaySound("Reveal");
}

void DaubsController::DaubersCollectionClickHandler()
{
    // Asked afresh at each press rather than taken from mCollectionLocked, which may date from the
    // last refresh.
    const bool available = UserData::Instance().CheckDaubsCollectionAvailable();
    Popups::Show(available ? "DaubersCollectionPopup" : "DaubersCollectionLockedPopup", true);
}

void DaubsController::PlayGetDauberAnimation(int dauberLevel)
{
    const QString sprite = GetDaubForReward(UserData::Instance().MapInd(), dauberLevel);
    // Leaves before the menu is blocked, since without a flight nothing here would release it.
    if (sprite.isEmpty())
        return;

    MainMenuController::Instance()->SetInteractable(false);
    mNewDauber = sprite;
    emit changed();

    // The last flight left the item at the button and at a quarter of its size, so place and scale
    // are reset.
    SetLayoutPosition(*mGetDauberFx, {0, 0});
    mGetDauberFx->setScale(0);
    // The button's place is read when the flight begins: the menu may still be sliding in.
    const auto fly = [this] {
        Tween::FlyTo(mGetDauberFx, StagePosition(*mDaubersCollectionBtn), FLY_SECONDS)
            .With(Tween::Scale(mGetDauberFx, ARRIVAL_SCALE, FLY_SECONDS))
            .Eased(Ease::InQuad)
            .OnComplete([this] { OnDauberArrived(); })
            .Play(mFlight);
    };
    // Clears the scope of an earlier flight before the new one is played in it.
    mFlight.Clear();
    // OutBack grows slightly past full size and settles back; the flight starts only after the
    // pause.
    Tween::Scale(mGetDauberFx, 1, APPEAR_SECONDS)
        .Eased(Ease::OutBack)
        .Then(Tween::Wait(ADMIRE_SECONDS))
        .OnComplete(fly)
        .Play(mFlight);
}

void DaubsController::OnDauberArrived()
{
    // Emptied before dauberArrived is emitted, so its listeners no longer find a dauber in flight.
    mNewDauber.clear();
    emit changed();
    emit dauberArrived();
    AudioController::PlaySound("Collect");
    // The same round may have won the lands' last tickets, which take longer and release the menu themselves.
    if (!TicketsController::Instance()->IsBlockingMenu())
        MainMenuController::Instance()->SetInteractable(true);
}

}

#include "moc_DaubsController.cpp"
