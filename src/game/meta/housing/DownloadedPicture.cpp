#include "game/meta/housing/DownloadedPicture.h"

#include "engine/scene/Stage.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/services/Services.h"

#include <QQuickWindow>

#include <algorithm>
#include <utility>

namespace App
{

QSize DownloadedPicture::PixelsShown() const
{
    if (!window())
        return {};
    // A scale below one at rest may yet grow to one, as a popup's does on a taller screen.
    double density = Engine::Stage::Current().Root().scale() * window()->effectiveDevicePixelRatio();
    for (const QQuickItem* item = this; item; item = item->parentItem())
    {
        if (const QVariant scale = item->property("restingScale"); scale.isValid())
            density *= std::max(1.0, scale.toDouble());
    }
    return (size() * density).toSize();
}

void DownloadedPicture::SetAsset(const QString& asset)
{
    if (std::exchange(mAsset, asset) == asset)
        return;
    emit assetChanged();
    mLoading.Clear();
    SetImage({});
    if (!asset.isEmpty())
        mLoading.Run(Load());
}

Engine::Task<> DownloadedPicture::Load()
{
    try
    {
        // Decoded no larger than it is shown, which is seldom as large as it was drawn.
        SetImage(co_await Services::DownloadableAssetsService()->LoadImage(mAsset.toStdString(),
                                                                           [this] { return PixelsShown(); }));
        mMissing = false;
    }
    catch (const DamagedAssetError&)
    {
        mMissing = true;
    }
    emit missingChanged();
}

}

#include "moc_DownloadedPicture.cpp"
