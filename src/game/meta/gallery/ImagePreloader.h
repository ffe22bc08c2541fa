#pragma once

#include "engine/scene/Component.h"
#include "game/meta/gallery/PictureData.h"

namespace App
{

/// The place of one full picture on a screen. It asks the `GalleryController` for it, shows how the download goes, and
/// then holds the picture.
class ImagePreloader : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture MEMBER mPicture NOTIFY changed)
    Q_PROPERTY(bool loaded READ IsLoaded NOTIFY changed)
    /// The picture is not on the device, so the wait may be long.
    Q_PROPERTY(bool inForceLoadState MEMBER mInForceLoadState NOTIFY changed)
    Q_PROPERTY(float loadProgress MEMBER mLoadProgress NOTIFY loadProgressChanged)
    Q_PROPERTY(bool connectionProblem MEMBER mConnectionProblem NOTIFY loadProgressChanged)

public:
    using Component::Component;

    void Load(int mapInd, int pictureInd);
    void Clear();
    bool IsLoaded() const { return !mPicture.isNull(); }

signals:
    void changed();
    void loadProgressChanged();

protected:
    void OnCreated() override;

private:
    Engine::Task<> Fetch();
    void OnImageLoaded(const PictureData& data);
    void ImageLoadProgress(float progress);

    int mMapInd = 0;
    int mPictureInd = 0;
    QImage mPicture;
    bool mInForceLoadState = false;
    float mLoadProgress = 0;
    bool mConnectionProblem = false;
    Engine::Scope mFetching;
};

}
