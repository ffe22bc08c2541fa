/*
 * Runs the housing screen one visit at a time. When the view starts to show, `LoadHousing` either
 * goes straight on to `ShowHousing` or puts up the preloader and leaves it to the download event
 * to run `ShowHousing`. That builds the rooms, shows the active one, plays the item's appearance
 * and then looks for a due chest. The coroutines run in `mVisit`, which is cleared when hiding
 * starts, so a waiting step cannot carry on into a later visit. QML follows the state through
 * fields that share the one `changed` signal.
 */
#include "game/meta/housing/HousingView.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "engine/scene/Input.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Published.h"
#include "engine/ui/Popups.h"
#include "game/meta/housing/HousingGnome.h"
#include "game/meta/housing/HousingInfoPopup.h"
#include "game/meta/housing/HousingProgress.h"
#include "game/meta/housing/HousingRoom.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/downloads/DownloadableAssetsContainer.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/events/EventController.h"
#include "game/shell/services/Services.h"

#include <cmath>

using namespace Engine;

namespace App
{

namespace
{

Published<HousingView> instance;

DownloadableAssetsService& Assets()
{
    return *Services::DownloadableAssetsService();
}

}

HousingView* HousingView::Instance()
{
    return instance.Get();
}

void HousingView::LinkInstance()
{
    instance.Set(this);
}

int HousingView::ChestGoal()
{
    return AppConfig::COLLECTION_ITEMS_COUNT;
}

void HousingView::OnCreated()
{
    OnShowStarted.Add(this, &HousingView::BeginVisit);
    OnHideStarted.Add(this, &HousingView::EndVisit);
}

void HousingView::OnFrame()
{
    // The retry state is polled each frame while the preloader is up, and `changed` is emitted
    // only when it flips.
    if (mPreloaderActive && mDownloadRetrying != Assets().IsDownloadRetrying())
    {
        mDownloadRetrying = !mDownloadRetrying;
        emit changed();
    }
    // `TakeBack` is tested last, so a back press is not taken here while the view is hiding or a
    // popup is open.
    if (!IsHiding() && !Popups::IsAnyVisible() && Input::TakeBack())
        OnExitClick();
}

void HousingView::OnDisabled()
{
    // The rooms go only now and not in `EndVisit`, so they are still there while the view hides.
    ReleaseRooms();
}

void HousingView::BeginVisit()
{
    ReleaseRooms();
    SetPreloaderActive(false);
    // Added before `LoadHousing` runs, so that the end of a download it starts or finds under way
    // is heard.
    EventController::AddListener(EventMessage::OnHousingAssetsDownloadSucceeded, this,
                                 &HousingView::OnHousingAssetsDownloaded);
    mVisit.Run(LoadHousing());
}

void HousingView::EndVisit()
{
    EventController::RemoveListener(EventMessage::OnHousingAssetsDownloadSucceeded, this,
                                    &HousingView::OnHousingAssetsDownloaded);
    mVisit.Clear();
}

void HousingView::OnExitClick()
{
    Hide();
    MainMenuController::Instance()->OnHousingClose();
}

Task<> HousingView::LoadHousing()
{
    Assets().CancelDelay();
    if (Assets().IsDownloaded())
        co_return co_await ShowHousing();

    SetPreloaderActive(true);
    // A download already under way is not started twice; its success event leads to `ShowHousing`.
    if (Assets().IsDownloading() || Assets().IsDownloadRetrying())
        co_return;
    // With nothing left to fetch no success event would follow, so the rooms are shown from here.
    if (co_await Assets().GetAssetsDownloadSize() <= 0)
        co_await ShowHousing();
    else
        Assets().StartDownload();
}

void HousingView::OnHousingAssetsDownloaded()
{
    if (mRoomShown)
        return;
    UpdateProgress(1);
    // Ends whatever the visit is still running, so that two loads do not fill `_housingRooms` at
    // the same time.
    mVisit.Clear();
    mVisit.Run(ShowHousing());
}

void HousingView::SetPreloaderActive(bool active)
{
    mPreloaderActive = active;
    Assets().ProgressUpdateCallback = nullptr;
    if (active)
        Assets().ProgressUpdateCallback = mVisit.Guard([this](float fraction) { UpdateProgress(fraction); });
    UpdateProgress(0);
}

void HousingView::UpdateProgress(float fraction)
{
    // Rounds to the nearest whole percent: 0.256 becomes 26.
    mDownloadPercent = static_cast<int>(std::lrint(fraction * 100));
    emit changed();
}

Task<> HousingView::ShowHousing()
{
    co_await NextFrame();
    try
    {
        co_await LoadRooms();
    }
    catch (const DamagedAssetError&)
    {
        // The file is on its way again, and its arrival starts this anew.
        SetPreloaderActive(true);
        co_return;
    }
    // Must come before the next line, which uses the `_currentRoomIndex` set here.
    SetActiveRoom();
    _housingRooms[_currentRoomIndex]->PlayItemAppearance(_itemIndex);
    co_await NextFrame();

    // From here on a download event is ignored and a finished chest reward may open the second
    // room.
    mRoomShown = true;
    SetPreloaderActive(false);
    mGnome->PlayGnomeAnimation(_itemIndex);
    SetChestProgressBar();
    SetChestProgressState(true);

    co_await Delay(Seconds(COLLECTION_FINISHED_POPUP_DELAY));
    CheckForChestReward();
}

Task<> HousingView::LoadRooms()
{
    Console::Info("[HousingView] LoadRooms");
    ReleaseRooms();
    const QStringList& layouts = Assets().AssetsContainer().Rooms;
    for (qsizetype index = 0; index < layouts.size(); ++index)
    {
        // Room and view share an index, so QML must supply at least as many views as there are
        // layouts. The room is stored before its load is awaited, so `ReleaseRooms` also finds one
        // that was cut off halfway.
        _housingRooms.push_back(Instantiate<HousingRoom>(mRoomTemplate, mRoomViews.at(index)));
        co_await _housingRooms.back()->Load(layouts[index].toStdString());
    }
}

void HousingView::ReleaseRooms()
{
    // The list is emptied before the first room is destroyed, so it holds no pointer to a
    // destroyed room.
    for (HousingRoom* room : std::exchange(_housingRooms, {}))
        Destroy(room);
    for (View* view : std::as_const(mRoomViews))
        view->Hide(true);
    mRoomShown = false;
    emit changed();
}

void HousingView::SetActiveRoom()
{
    const int room = HousingProgress::Current().ActiveRoom();
    mArrowsActive = room > 0;
    ShowRoom(room);
}

void HousingView::ShowRoom(int index)
{
    _currentRoomIndex = index;
    _housingRooms[index]->SetCollectedItems(index);
    for (View* view : std::as_const(mRoomViews))
        view == mRoomViews[index] ? view->Show() : view->Hide();
    emit changed();
}

void HousingView::OnLeftArrowClicked()
{
    SwitchRoom(_currentRoomIndex - 1);
}

void HousingView::OnRightArrowClicked()
{
    SwitchRoom(_currentRoomIndex + 1);
}

void HousingView::SwitchRoom(int index)
{
    // With two rooms, the right arrow in room 1 asks for room 2 and nothing happens.
    if (index < 0 || index >= std::ssize(_housingRooms))
        return;
    ShowRoom(index);
    // The chest progress belongs to the last room: of two rooms, index 1 shows it and index 0
    // hides it.
    SetChestProgressState(index + 1 == std::ssize(_housingRooms));
}

void HousingView::SetChestProgressBar()
{
    const HousingProgress progress = HousingProgress::Current();
    mChestProgress = progress.ItemsIn(progress.ActiveRoom());
    emit changed();
}

void HousingView::SetChestProgressState(bool active)
{
    mChestProgressActive = active && !HousingProgress::Current().IsFinished();
    emit changed();
}

void HousingView::OnChestPressed()
{
    Popups::Show<HousingInfoPopup>("HousingInfoPopup")->ShowRoomInfo(_currentRoomIndex);
}

void HousingView::CheckForChestReward()
{
    if (HousingProgress::Current().IsChestDue())
        Popups::Show("HousingChestRewardPopup");
}

void HousingView::OnChestRewardFinished()
{
    // A reward that finishes after the player has begun to leave starts nothing.
    if (mRoomShown && !IsHiding())
        mVisit.Run(OpenSecondRoom());
}

Task<> HousingView::OpenSecondRoom()
{
    co_await NextFrame();
    // Reads the progress again, so the view moves to the room that is active now; the chest
    // progress and the popup follow after the delay.
    SetActiveRoom();
    SetChestProgressBar();
    co_await Delay(Seconds(NEW_ROOM_POPUP_DELAY));
    SetChestProgressState(true);
    Popups::Show("HousingSecondRoomPopup");
}

}

#include "moc_HousingView.cpp"
