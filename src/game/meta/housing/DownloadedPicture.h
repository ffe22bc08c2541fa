#pragma once

#include "engine/core/Scope.h"
#include "engine/ui/Picture.h"

namespace App
{

/// Shows an image of the asset catalogue. It stays empty when that has not been downloaded.
class DownloadedPicture : public Engine::Picture
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString asset READ Asset WRITE SetAsset NOTIFY assetChanged)
    Q_PROPERTY(bool missing MEMBER mMissing NOTIFY missingChanged)

public:
    using Picture::Picture;

    QString Asset() const { return mAsset; }
    void SetAsset(const QString& asset);

signals:
    void assetChanged();
    void missingChanged();

private:
    Engine::Task<> Load();
    /// The pixels that the item covers at rest; empty before it is in a window.
    QSize PixelsShown() const;

    QString mAsset;
    bool mMissing = false;
    Engine::Scope mLoading;
};

}
