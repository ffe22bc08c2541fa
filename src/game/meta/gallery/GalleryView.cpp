#include "game/meta/gallery/GalleryView.h"

#include "engine/scene/Input.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Popups.h"
#include "engine/ui/ScrollView.h"
#include "game/meta/gallery/GalleryController.h"
#include "game/meta/gallery/GalleryPictureToggle.h"
#include "game/meta/gallery/ImagePreloader.h"
#include "game/meta/lands/TicketsController.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

#include <algorithm>

namespace App
{

using namespace Engine;
using namespace std::chrono_literals;

namespace
{

constexpr int TILE_PITCH = 338;
constexpr int LAST_MAP_BEFORE_LANDS = 2;
/// A map has something to show once so many of its pictures are completed.
constexpr int PICTURES_WORTH_OPENING_ON = 2;
/// Time for the loader to write the thumbnail of a picture that it has delivered.
constexpr Seconds THUMBNAIL_DELAY = 1s;

constexpr int RowPosition(int picture)
{
    return -TILE_PITCH * picture + (picture == 1 ? -402 : 111);
}

bool AreLandsOpen()
{
    return AppConfig::GetLandsEnabled() && TicketsController::AreLandsOpen();
}

}

int GalleryView::TilePitch()
{
    return TILE_PITCH;
}

void GalleryView::OnCreated()
{
    EventController::AddListener(EventMessage::OnImageLoaded, this, &GalleryView::OnImageLoaded);
}

void GalleryView::OnEnabled()
{
    Services::AdService()->HideBanner();
    SelectTab();
    Init();
}

void GalleryView::OnFrame()
{
    if (IsShown() && !Popups::IsAnyVisible() && Input::TakeBack())
        OnExitBtClicked();
}

void GalleryView::OnDisabled()
{
    if (!IsAlive())
        return;
    mPreloader->Clear();
    const MainMenuController* menu = MainMenuController::Instance();
    if (Services::AdService() && menu && menu->IsMenuVisible())
        Services::AdService()->ShowBanner();
}

void GalleryView::SelectTab()
{
    const auto isWorthOpening = [](int map) {
        return GalleryProgress::GetCurrentPictureInd(map) >= PICTURES_WORTH_OPENING_ON;
    };
    _tabInd = UserData::Instance().MapInd();
    if (isWorthOpening(_tabInd))
        return;
    for (int map = 1; map <= GalleryProgress::MAP_COUNT; ++map)
        if (isWorthOpening(map))
            _tabInd = map;
}

void GalleryView::Init()
{
    mPictureCount = std::max(0, AppConfig::GetGalleryImagesPerMapValue());
    mCompletedCount = std::min(GalleryProgress::GetCurrentPictureInd(_tabInd), mPictureCount);
    while (std::ssize(mToggles) < mPictureCount)
        mToggles.push_back(Instantiate<GalleryPictureToggle>(mToggleTemplate, mListRoot->Content()));
    for (int tile = 0; tile < std::ssize(mToggles); ++tile)
        mToggles[tile]->Init(_tabInd, tile + 1, tile < mCompletedCount);

    OnImageSelected(std::max(1, mCompletedCount));
    ScrollList(_pictureInd);
}

void GalleryView::OnImageSelected(int ind)
{
    _pictureInd = ind;
    const int side = GalleryProgress::GetPicturePuzzleCount(_tabInd);
    mPieceCount = side * side;
    mOpenPieces = ind == mCompletedCount + 1 ? GalleryProgress::CountOpenPieces(_tabInd) : 0;
    if (ind <= mCompletedCount)
    {
        mPreloader->Load(_tabInd, ind);
        GalleryController::Instance()->ForceLoadThumbnail(_tabInd, ind);
    }
    else
        mPreloader->Clear();
    emit changed();
}

void GalleryView::OnImageLoaded(const PictureData& data)
{
    if (isVisible() && data.Is(_tabInd, _pictureInd))
        GetScope().After(
            THUMBNAIL_DELAY,
            [map = _tabInd, picture = _pictureInd] { GalleryController::Instance()->ForceLoadThumbnail(map, picture); },
            Clock::Real);
}

void GalleryView::OnTabChange(int tabInd)
{
    _tabInd = tabInd + 1;
    Init();
}

// The row is at its start in the position of the first picture.
void GalleryView::ScrollList(int ind)
{
    mListRoot->SetOffset(RowPosition(1) - RowPosition(ind));
}

void GalleryView::OnPlayBtClicked()
{
    MainMenuController& menu = *MainMenuController::Instance();
    if ((AreLandsOpen() || _tabInd <= LAST_MAP_BEFORE_LANDS) && _tabInd != UserData::Instance().MapInd())
        menu.SetMap(_tabInd, false);
    Hide();
    menu.OnStartButtonPressed();
}

void GalleryView::OnHelpBtClicked()
{
    Popups::Show(Popups::Create(mPuzzlePieceInfoPopup));
}

void GalleryView::OnExitBtClicked()
{
    Hide();
    MainMenuController::Instance()->Show();
}

}

#include "moc_GalleryView.cpp"
