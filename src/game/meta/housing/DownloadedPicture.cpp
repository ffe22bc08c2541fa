#include "game/meta/housing/DownloadedPicture.h"

#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/services/Services.h"

#include <utility>

namespace App
{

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
        SetImage(co_await Services::DownloadableAssetsService()->LoadImage(mAsset.toStdString()));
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
