/*
 * Leads the player through the pictures of a map. Init picks the map and picture and fills the
 * field; each opened cover then comes back through OnPuzzleRemoved, which saves the progress,
 * takes the price and completes the picture once no cover is left. The continue button either runs
 * Init again for the next picture or goes to the menu. GalleryProgress and UserData hold the
 * lasting state, while the members mirror it for QML and become visible there with `changed`.
 */
#include "game/meta/puzzle/PuzzlePopup.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "engine/scene/Objects.h"
#include "game/meta/gallery/GalleryProgress.h"
#include "game/meta/gallery/ImagePreloader.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/puzzle/PuzzleField.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"
#include "sdk/Installed.h"
#include "sdk/ProductAnalytics.h"

#include <algorithm>

namespace App
{

using namespace Engine;
using namespace std::chrono_literals;

namespace
{

constexpr Seconds AUTO_OPEN_INTERVAL = 300ms;
constexpr Seconds PICTURE_CHANGE = 300ms;

}

bool PuzzlePopup::IsActive()
{
    return !FindComponents<PuzzlePopup>().empty();
}

void PuzzlePopup::OnFirstRun()
{
    // Connected before Init, so that no opened cover goes unnoticed.
    mPuzzleField->OnPuzzleRemoved.Add(this, &PuzzlePopup::OnPuzzleRemoved);
    Init();
}

void PuzzlePopup::Init()
{
    mMapInd = UserData::Instance().MapInd();
    // A completed map is left out, as it has no next picture to unlock.
    if (!GalleryProgress::IsMapCompleted(mMapInd) && IsComplete())
        ForceFinishPuzzle();

    // With no picture left to reveal, the map's last one is shown as it is.
    mCompleted = GalleryProgress::IsMapCompleted(mMapInd);
    // With 9 images per map the last one has index 8; the lower bound of 0 covers a configured
    // count of 0.
    mPictureInd = mCompleted ? std::max(0, AppConfig::GetGalleryImagesPerMapValue() - 1)
                             : GalleryProgress::GetCurrentPictureInd(mMapInd);
    mPreloader->Load(mMapInd, mPictureInd + 1);
    ActivateField();
    // RefreshButtons can only withdraw this offer, so it has to be made before that call.
    mAutoOffered = true;
    RefreshButtons();
}

void PuzzlePopup::ActivateField()
{
    mProgress = GalleryProgress::GetPictureProgress(mMapInd);
    // A side of 0 lays no covers and leaves the finished picture in full view.
    mPuzzleField->Init(mCompleted ? 0 : GalleryProgress::GetPicturePuzzleCount(mMapInd), mProgress);
}

// A grid that has shrunk in the configuration can leave a picture with no cover to open.
void PuzzlePopup::ForceFinishPuzzle()
{
    Console::Info("ReInit puzzle to avoid block");
    // This only moves on to the next picture. The player's total and the analytics of
    // CompletePicture are left out, and Init asks again afterwards whether the map is now
    // complete.
    GalleryProgress::UnlockNextPicture(mMapInd);
}

bool PuzzlePopup::IsComplete() const
{
    const int side = GalleryProgress::GetPicturePuzzleCount(mMapInd);
    // The stored value is the length of a side: 4 means that 16 pieces must be open.
    return GalleryProgress::CountOpenPieces(mMapInd) == side * side;
}

void PuzzlePopup::OnPuzzleRemoved(int puzzleInd)
{
    // The whole progress is saved before the price is taken. The buttons come last, since they
    // depend on both the new piece count and mCompleted.
    mProgress.at(puzzleInd) = true;
    GalleryProgress::SavePuzzleProgress(mMapInd, mProgress);
    UserData::Instance().puzzleCount.Decrease(1);
    if (!mPuzzleField->HasCovers())
        CompletePicture();
    RefreshButtons();
}

void PuzzlePopup::CompletePicture()
{
    mCompleted = true;
    // Has to precede the check of the map below, which turns true only once the last picture has
    // been unlocked. mPictureInd still names the finished picture, as only Init changes it.
    GalleryProgress::UnlockNextPicture(mMapInd);
    UserData::Instance().galleryPicturesCompletedTotal.Increase(1);
    AudioController::PlayWin();

    AnalyticsService& analytics = *Services::AnalyticsService();
    if (GalleryProgress::IsMapCompleted(mMapInd))
        analytics.TrackGalleryCompleted(mMapInd);
    SetMapProperty();
    analytics.TrackPictureCompleted(mMapInd, mPictureInd);
}

void PuzzlePopup::SetMapProperty() const
{
    if (const auto library = Sdk::Find<Sdk::IProductAnalytics>())
        library->SetUserProperty("galleryPicturesCompleted" + std::to_string(mMapInd - 1), mPictureInd + 1);
}

void PuzzlePopup::RefreshButtons()
{
    mPuzzleCount = UserData::Instance().puzzleCount;
    mContinueOffered = mCompleted || mPuzzleCount <= 0;
    // Once withdrawn, the automatic opening is not offered again until the next Init.
    mAutoOffered = mAutoOffered && !mContinueOffered;
    emit changed();
}

void PuzzlePopup::OnAutoButtonClick()
{
    mAutoOffered = false;
    emit changed();
    GetScope().Run(AutoOpenRoutine());
}

Task<> PuzzlePopup::AutoOpenRoutine()
{
    // Both conditions are checked anew after each pause, because the player can open covers by
    // hand in the meantime.
    while (mPuzzleField->HasCovers() && UserData::Instance().puzzleCount > 0)
    {
        mPuzzleField->OpenPuzzle();
        co_await DelayReal(AUTO_OPEN_INTERVAL);
    }
}

void PuzzlePopup::OnContinueButtonClick()
{
    // Without pieces there is nothing to do on a next picture, and a completed map has none.
    if (UserData::Instance().puzzleCount <= 0 || GalleryProgress::IsMapCompleted(mMapInd))
    {
        Hide();
        MainMenuController::Instance()->Show();
        return;
    }
    // Withdrawn at once, so that the button is not offered during the change of picture.
    mContinueOffered = false;
    emit changed();
    GetScope().Run(NextPictureRoutine());
}

Task<> PuzzlePopup::NextPictureRoutine()
{
    mPictureView->Hide();
    co_await Delay(PICTURE_CHANGE);
    mPictureView->Show();
    // Reads the progress afresh, which by now points to the picture that CompletePicture unlocked.
    Init();
}

}

#include "moc_PuzzlePopup.cpp"
