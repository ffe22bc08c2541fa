#include "game/meta/gallery/GalleryController.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/ui/Popups.h"
#include "game/meta/gallery/GalleryButton.h"
#include "game/meta/gallery/ImageLoader.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/meta/puzzle/PuzzlePopup.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"

#include <algorithm>

namespace App
{

using namespace Engine;
using namespace std::chrono_literals;

namespace
{

constexpr std::size_t IMAGES_IN_MEMORY = 2;
constexpr Seconds RETRY_ON_SCREEN = 1s;
constexpr Seconds RETRY_IN_BACKGROUND = 5s;

bool AreLoadsAllowed()
{
    return UserData::Instance().CheckImageDownloadAvailable() && AppConfig::GetGalleryEnabledValue();
}

QImage Find(const std::vector<PictureData>& pictures, int mapInd, int pictureInd)
{
    const auto found =
        std::ranges::find_if(pictures, [&](const PictureData& data) { return data.Is(mapInd, pictureInd); });
    return found == pictures.end() ? QImage() : found->picture;
}

}

void GalleryController::OnCreated()
{
    mInstance = this;
}

void GalleryController::OnDestroyed()
{
    mPasses.Clear();
    mForcedLoad.Clear();
    if (mInstance == this)
        mInstance = nullptr;
}

void GalleryController::Init()
{
    EventController::AddListener(EventMessage::OnLevelCompleted, this, &GalleryController::OnLevelCompleted);
    EventController::AddListener(EventMessage::OnPuzzleCompleted, this, &GalleryController::OnLevelCompleted);
    if (!AppConfig::GetGalleryEnabledValue())
        return;

    mGalleryButton->setVisible(true);
    if (UserData::Instance().CheckGalleryAvailable())
        mGalleryButton->SetState(true);
    CreateMissingLists();
    OnLevelCompleted();
}

void GalleryController::UnlockGallery(bool withFx)
{
    if (withFx)
        mGalleryButton->PlayUnlockFx();
    mGalleryButton->SetState(true);
}

void GalleryController::OnGalleryBtClick()
{
    if (UserData::Instance().CheckGalleryAvailable())
        MainMenuController::Instance()->ShowGallery();
    else if (mGalleryLockedPopUpTemplate)
        Popups::Show(Popups::Create(mGalleryLockedPopUpTemplate));
}

QImage GalleryController::GetImage(int mapInd, int pictureInd) const
{
    return Find(mImages, mapInd, pictureInd);
}

QImage GalleryController::GetThumbnail(int mapInd, int pictureInd) const
{
    return Find(mThumbnails, mapInd, pictureInd);
}

void GalleryController::OnLevelCompleted()
{
    if (!AreLoadsAllowed())
        return;
    mInLoad = false;
    mInThumbnailLoad = false;
    mPasses.Clear();
    mPasses.Run(LoadImages());
    mPasses.Run(LoadThumbnails());
}

// A load that fails holds up its pass until the next round is over, which spares a server that is in trouble.
Task<> GalleryController::LoadImages()
{
    for (int picture = 1; picture <= AppConfig::GetGalleryImagesPerMapValue(); ++picture)
        for (int map = 1; map <= MAP_COUNT; ++map)
        {
            if (picture - 1 > GetCurrentPictureInd(map))
                continue;
            co_await WaitWhile([this] { return mInLoad; });
            mInLoad = true;
            const auto loader = std::make_shared<ImageLoader>(GetScope(), picture, map, ImageLoader::Mode::CacheOnly);
            loader->OnLoadComplete.Add(this, &GalleryController::OnCacheWriteComplete);
            loader->StartLoad();
        }
}

Task<> GalleryController::LoadThumbnails()
{
    for (int picture = 1; picture <= AppConfig::GetGalleryImagesPerMapValue(); ++picture)
        for (int map = 1; map <= MAP_COUNT; ++map)
        {
            if (picture > GetCurrentPictureInd(map))
                continue;
            co_await WaitWhile([this] { return mInThumbnailLoad; });
            mInThumbnailLoad = GetThumbnail(map, picture).isNull();
            ForceLoadThumbnail(map, picture);
        }
}

void GalleryController::LoadImageFromCache(int mapInd, int picInd)
{
    if (!AreLoadsAllowed() || !GetImage(mapInd, picInd).isNull())
        return;
    const auto loader = std::make_shared<ImageLoader>(GetScope(), picInd, mapInd, ImageLoader::Mode::Plain);
    loader->OnLoadComplete.Add(this, &GalleryController::OnLoadComplete);
    loader->StartLoad();
}

bool GalleryController::ForceLoadImage(int mapInd, int picInd)
{
    mForcedLoad.Clear();
    if (!AreLoadsAllowed())
        return false;
    const auto loader = std::make_shared<ImageLoader>(GetScope(), picInd, mapInd, ImageLoader::Mode::Forced);
    loader->OnLoadComplete.Add(this, &GalleryController::OnLoadComplete);
    loader->OnLoadFailed.Add(mForcedLoad, this, &GalleryController::OnLoadFailed);
    loader->StartLoad();
    return true;
}

void GalleryController::ForceLoadThumbnail(int mapInd, int picInd)
{
    if (!GetThumbnail(mapInd, picInd).isNull())
        return;
    const auto loader = std::make_shared<ImageLoader>(GetScope(), picInd, mapInd, ImageLoader::Mode::Thumbnail);
    loader->OnLoadComplete.Add(this, &GalleryController::OnThumbnailLoadComplete);
    loader->StartLoad();
}

void GalleryController::PrepareCurrentPicture()
{
    const UserData& user = UserData::Instance();
    const int map = user.MapInd();
    if (!AppConfig::GetGalleryEnabledValue() || !user.CheckGalleryAvailable() || IsMapCompleted(map))
        return;
    if (const int picture = GetCurrentPictureInd(map) + 1; ImageLoader::IsPictureInCache(picture, map))
        LoadImageFromCache(map, picture);
    else
        ForceLoadImage(map, picture);
}

void GalleryController::OnLoadComplete(const PictureData& data)
{
    Console::Info(Format("Image {0}_{1} loaded", data.mapInd, data.pictureInd));
    if (mImages.size() == IMAGES_IN_MEMORY)
        mImages.erase(mImages.begin());
    mImages.push_back(data);
    EventController::Invoke(EventMessage::OnImageLoaded, data);
}

void GalleryController::OnLoadFailed(const ImageLoadFailData& failure)
{
    const bool awaited = PuzzlePopup::IsActive() || mGalleryView->isVisible();
    mForcedLoad.After(
        awaited ? RETRY_ON_SCREEN : RETRY_IN_BACKGROUND,
        [this, data = failure.pictureData] { ForceLoadImage(data.mapInd, data.pictureInd); }, Clock::Real);
}

void GalleryController::OnCacheWriteComplete(const PictureData& /*data*/)
{
    mInLoad = false;
}

void GalleryController::OnThumbnailLoadComplete(const PictureData& data)
{
    Console::Info(Format("Thumbnail {0}_{1} loaded", data.mapInd, data.pictureInd));
    if (GetThumbnail(data.mapInd, data.pictureInd).isNull())
        mThumbnails.push_back(data);
    mInThumbnailLoad = false;
    EventController::Invoke(EventMessage::OnThumbnailLoaded, data);
}

}

#include "moc_GalleryController.cpp"
