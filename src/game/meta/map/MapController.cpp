/*
 * Builds a map's chips and gates from the packaged layout and makes them show a page of levels
 * that depends on the player's level. `ShowPage` sets the resting state of the whole page, and
 * `PlayNextLevelAnimation` starts from the state before a level-up and walks the badge on to the
 * new chip. `Init` has to come first, because the page arithmetic in `mPages` rests on the number
 * of chips and gates it creates.
 */
#include "game/meta/map/MapController.h"

#include "engine/core/Waits.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Folders.h"
#include "game/meta/daubers/DaubsController.h"
#include "game/meta/map/MapGate.h"
#include "game/meta/map/MapLevelChip.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>

using namespace Engine;

namespace App
{

namespace
{

constexpr float PAUSE_SECONDS = 0.5f;
constexpr float GATE_PAUSE_SECONDS = 1.5f;
constexpr float WALK_SECONDS = 1.75f;
constexpr float HAND_OVER_SECONDS = 1.0f;

/// The size of a map, and the properties of each of its chips and gates. All four maps have the same path.
QVariantMap ReadLayout()
{
    QFile file(Folders::Packaged() / "art/map/layout.json");
    // Only a file that cannot be opened throws. One that does not parse gives an empty map, and so
    // a map without size, chips or gates.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The map's layout is missing");
    return QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
}

int OrCurrent(int level)
{
    return level > 0 ? level : UserData::Instance().userLevel;
}

// Progress within the level, held between 0 and its full length. If level 5 starts at 100 points
// and level 6 at 160, then 130 points give "30/60" and 200 points give "60/60".
QString PointsToNextLevel(int level)
{
    const int from = UserLevelController::GetLevelPoints(level);
    const int to = UserLevelController::GetLevelPoints(level + 1);
    const int points = UserData::Instance().GetBingoPoints();
    return QString("%1/%2").arg(std::max(0, std::min(points, to) - from)).arg(to - from);
}

}

void MapController::Init(QQuickItem* levelAnim)
{
    mLevelAnim = levelAnim;

    const QVariantMap layout = ReadLayout();
    setSize({layout["width"].toDouble(), layout["height"].toDouble()});
    for (const QVariant& gate : layout["gates"].toList())
        mGates.push_back(Instantiate<MapGate>(mGateTemplate, this, gate.toMap()));
    // The chips must be listed in path order, since a chip's index decides its level.
    for (const QVariant& chip : layout["chips"].toList())
        mLevelChips.push_back(Instantiate<MapLevelChip>(mChipTemplate, this, chip.toMap()));
    mPages = {.Chips = static_cast<int>(mLevelChips.size()), .Gates = static_cast<int>(mGates.size())};
}

void MapController::SetActive(bool active)
{
    mActive = active;
    setVisible(active);
}

int MapController::GetLevelsOffset(int userLevel) const
{
    return mPages.OffsetFor(OrCurrent(userLevel));
}

void MapController::RefreshLevelChips(int userLevel, bool mapScroll)
{
    // With 20 chips and 2 gates a page moves by 10 levels: a player at level 25 gets offset 10 *
    // (25 / 10 - 1) = 10, so the chips show levels 11 to 30.
    ShowPage(GetLevelsOffset(userLevel), OrCurrent(userLevel));
    if (mapScroll)
        SrollToCurrentLevel(false);
}

void MapController::ShowPage(int offset, int userLevel)
{
    int level = offset;
    for (MapLevelChip* chip : mLevelChips)
    {
        // This comes before the dauber check below, because a change of level clears
        // `DaubInitialized`. Without a change the dauber found earlier is kept and not looked up
        // again.
        chip->SetLevel(++level, userLevel);
        chip->SetInfoText(level == userLevel + 1 ? PointsToNextLevel(userLevel) : QString());
        if (level > userLevel && AppConfig::GetDaubsEnabled() && !chip->DaubInitialized)
            chip->SetDaub(DaubsController::GetDaubForReward(UserData::Instance().MapInd(), level));
    }
    for (MapGate* gate : mGates)
    {
        // Gate levels count from the start of the page: at offset 10, a gate with level 10 stays
        // closed until the player reaches level 20.
        if (userLevel < offset + gate->level)
            gate->SetClosedState();
        else
            gate->SetOpenState();
    }
}

void MapController::SrollToCurrentLevel(bool withTween)
{
    ScrollTo(UserData::Instance().userLevel, withTween, MapCameraDragController::Mode::CurrentLevel);
}

void MapController::SrollToPrevLevel(bool withTween)
{
    ScrollTo(UserData::Instance().userLevel - 1, withTween, MapCameraDragController::Mode::PreviousLevel);
}

void MapController::ScrollTo(int level, bool withTween, MapCameraDragController::Mode mode)
{
    // The page is that of the player's own level. A level that lies off it scrolls to the nearest
    // chip, the first or the last.
    if (!mLevelChips.empty())
        mCamera->ScrollToPosition(mLevelChips[mPages.ChipFor(level, GetLevelsOffset(0))]->y(), withTween, mode);
}

MapGate* MapController::GateOf(int level) const
{
    // Turns the level into one counted from the start of the player's current page. At offset 10,
    // level 20 looks for the gate with level 10.
    const auto gate = std::ranges::find(mGates, level - GetLevelsOffset(0), &MapGate::level);
    return gate != mGates.end() ? *gate : nullptr;
}

void MapController::PlayGateClosedAnimation(int level)
{
    if (MapGate* gate = GateOf(level))
        gate->SetClosedState();
}

bool MapController::PlayGateOpeningAnimation(int level)
{
    MapGate* gate = GateOf(level);
    if (!gate)
        return false;
    gate->SetOpeningState();
    AudioController::PlaySound("Reveal");
    return true;
}

Task<> MapController::PlayNextLevelAnimation(int userLevel)
{
    const int level = OrCurrent(userLevel);
    const int offset = GetLevelsOffset(level);
    const int index = mPages.ChipFor(level, offset);
    // The first chip has none before it from which the badge could come.
    if (index == 0)
        co_return;

    // When the level turns the page, the whole walk takes place on the new one.
    ShowPage(offset, level - 1);
    // The camera starts at the chip that the badge is about to leave.
    SrollToPrevLevel(false);
    // This must follow `ShowPage`, which has just closed the gate of this level by showing the
    // page as it was one level earlier.
    const bool opened = PlayGateOpeningAnimation(level);

    MapLevelChip* chip = mLevelChips[index];
    chip->TakeBadgeFrom(*mLevelChips[index - 1]);
    co_await Delay(Seconds(opened ? GATE_PAUSE_SECONDS : PAUSE_SECONDS));

    // The effect plays when it is shown, so it has to be hidden before `GreetBadge` can start it
    // again.
    mLevelAnim->setVisible(false);
    chip->MoveBadgeHome(WALK_SECONDS).OnComplete([this, chip] { GreetBadge(*chip); }).Play(GetScope());
    // The walk takes 1.75 seconds and runs on by itself, so the caller continues about 0.75
    // seconds before the badge arrives.
    co_await Delay(Seconds(HAND_OVER_SECONDS));
}

void MapController::GreetBadge(const MapLevelChip& chip)
{
    // The badge arrives after the routine has ended, and by then the menu may have gone.
    // `isVisible` also reports false when a parent is hidden.
    if (!isVisible())
        return;
    mLevelAnim->setPosition(chip.position());
    mLevelAnim->setVisible(true);
    AudioController::PlaySound("Collect");
}

}

#include "moc_MapController.cpp"
