#pragma once

#include "engine/scene/Component.h"
#include "game/meta/gallery/GalleryProgress.h"
#include "game/meta/gallery/PictureData.h"

#include <QQmlComponent>

#include <vector>

namespace App
{

class GalleryButton;

/// Owns the gallery's pictures and its button in the menu. It brings the pictures that the player has reached onto the
/// device in the background, and fetches the one that a screen needs for as long as that takes. Pictures are announced
/// by `EventMessage::OnImageLoaded` and `OnThumbnailLoaded`. Map and picture numbers count from 1.
class GalleryController : public Engine::Component, public GalleryProgress
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/meta/gallery/GalleryButton.h")
    Q_PROPERTY(App::GalleryButton* galleryButton MEMBER mGalleryButton REQUIRED)
    Q_PROPERTY(QQuickItem* galleryView MEMBER mGalleryView REQUIRED)
    Q_PROPERTY(QQmlComponent* galleryLockedPopUpTemplate MEMBER mGalleryLockedPopUpTemplate)

public:
    using Component::Component;

    /// Null while the main scene is not loaded.
    static GalleryController* Instance() { return mInstance; }

    void Init();
    void UnlockGallery(bool withFx);
    Q_INVOKABLE void OnGalleryBtClick();

    /// These are null unless it is in memory.
    QImage GetImage(int mapInd, int pictureInd) const;
    QImage GetThumbnail(int mapInd, int pictureInd) const;

    /// Tries once.
    void LoadImageFromCache(int mapInd, int picInd);
    /// Tries until the picture is there or another is forced. False while the player may not have pictures.
    bool ForceLoadImage(int mapInd, int picInd);
    void ForceLoadThumbnail(int mapInd, int picInd);
    /// Fetches the picture that the pieces of the coming round will reveal.
    void PrepareCurrentPicture();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnLevelCompleted();
    Engine::Task<> LoadImages();
    Engine::Task<> LoadThumbnails();

    void OnLoadComplete(const PictureData& data);
    void OnLoadFailed(const ImageLoadFailData& failure);
    void OnCacheWriteComplete(const PictureData& data);
    void OnThumbnailLoadComplete(const PictureData& data);

    static inline GalleryController* mInstance = nullptr;

    GalleryButton* mGalleryButton = nullptr;
    QQuickItem* mGalleryView = nullptr;
    QQmlComponent* mGalleryLockedPopUpTemplate = nullptr;

    /// Oldest first.
    std::vector<PictureData> mImages;
    std::vector<PictureData> mThumbnails;
    bool mInLoad = false;
    bool mInThumbnailLoad = false;
    Engine::Scope mPasses;
    /// Holds the watch on the latest forced load, and its pending retry.
    Engine::Scope mForcedLoad;
};

}
