/*
 * Gets one picture through the `GalleryController` and takes the answer back as an event. `Load`
 * uses what `GetImage` returns at once, or else starts `Fetch`, which tries the device cache
 * before it asks for a forced load. `OnImageLoaded` accepts the picture whose numbers match, and
 * ends the fetch.
 */
#include "game/meta/gallery/ImagePreloader.h"

#include "engine/core/Waits.h"
#include "engine/core/platform/Platform.h"
#include "game/meta/gallery/GalleryController.h"
#include "game/meta/gallery/ImageLoader.h"
#include "game/shell/events/EventController.h"

namespace App
{

using namespace Engine;

namespace
{

bool IsConnectionVerified()
{
    return Platform::Reachability().Status() == ReachabilityStatus::NetVerified;
}

}

void ImagePreloader::OnCreated()
{
    EventController::AddListener(EventMessage::OnImageLoaded, this, &ImagePreloader::OnImageLoaded);
    EventController::AddListener(EventMessage::ImageLoadProgress, this, &ImagePreloader::ImageLoadProgress);
}

void ImagePreloader::Load(int mapInd, int pictureInd)
{
    // Ends the former fetch before the numbers change, because its `isCached` reads them anew at
    // each check.
    Clear();
    mMapInd = mapInd;
    mPictureInd = pictureInd;
    mPicture = GalleryController::Instance()->GetImage(mapInd, pictureInd);
    emit changed();
    if (!IsLoaded())
        mFetching.Run(Fetch());
}

void ImagePreloader::Clear()
{
    mFetching.Clear();
    // Maps count from 1, so 0 makes `OnImageLoaded` turn away late arrivals, although
    // `mPictureInd` keeps its old value.
    mMapInd = 0;
    mPicture = {};
    mInForceLoadState = false;
    mLoadProgress = 0;
    mConnectionProblem = false;
    emit changed();
    emit loadProgressChanged();
}

Task<> ImagePreloader::Fetch()
{
    const auto isCached = [this] { return ImageLoader::IsPictureInCache(mPictureInd, mMapInd); };
    if (isCached())
    {
        // Success does not return here: `OnImageLoaded` clears `mFetching`, which ends this task
        // during the wait. Only a file that has gone lets it run on to the download.
        GalleryController::Instance()->LoadImageFromCache(mMapInd, mPictureInd);
        // The file goes away if it turns out to be damaged.
        co_await WaitWhile(isCached);
    }
    mInForceLoadState = true;
    mConnectionProblem = !IsConnectionVerified();
    emit changed();
    emit loadProgressChanged();
    GalleryController::Instance()->ForceLoadImage(mMapInd, mPictureInd);
}

void ImagePreloader::OnImageLoaded(const PictureData& data)
{
    // Every full picture that arrives is announced to all; one that another screen or a load in the background asked
    // for must not take the place of the one shown here.
    if (!data.Is(mMapInd, mPictureInd))
        return;
    mFetching.Clear();
    mInForceLoadState = false;
    mPicture = data.picture;
    emit changed();
}

void ImagePreloader::ImageLoadProgress(float progress)
{
    // The event does not say which picture it is about, so progress counts only once this place
    // has asked for a download.
    if (!mInForceLoadState)
        return;
    // Progress can take the warning away but never raise it; only `Fetch` does that.
    mConnectionProblem = mConnectionProblem && !IsConnectionVerified();
    mLoadProgress = progress;
    emit loadProgressChanged();
}

}

#include "moc_ImagePreloader.cpp"
