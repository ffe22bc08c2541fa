#include "game/meta/housing/HousingRoom.h"

#include "engine/core/Json.h"
#include "engine/scene/Stage.h"
#include "game/meta/housing/HousingProgress.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/services/Services.h"

#include <QRect>

#include <algorithm>

using namespace Engine;

namespace App
{
namespace
{

/// What a room's picture is drawn for, and the places of its items are given in.
constexpr QSizeF DRAWING{1440, 2400};

/// The pixels that a picture covering the window takes up.
QSize WindowPixels()
{
    const QQuickWindow& window = Stage::Current().Window();
    return window.size() * window.devicePixelRatio();
}

}

Task<> HousingRoom::Load(std::string layoutName)
{
    const Bytes file = co_await Services::DownloadableAssetsService()->LoadFile(std::move(layoutName));
    mLayout = ParseJson(AsText(file)).value_or(nullptr);
    co_await DecodeImages();
    // A window that grows while the room is shown has the room decoded again, so that it stays sharp.
    connect(&Stage::Current(), &Stage::resized, this, [this] {
        const QSize window = WindowPixels();
        if (window.width() > mDecodedFor.width() || window.height() > mDecodedFor.height())
        {
            mDecoding.Clear();
            mDecoding.Run(DecodeImagesAgain());
        }
    });
}

Task<> HousingRoom::DecodeImages()
{
    DownloadableAssetsService& assets = *Services::DownloadableAssetsService();
    const auto placeOf = [](const Json& item) {
        const auto number = [&item](const char* key) { return item.at(key).get<int>(); };
        return QRectF(number("x"), number("y"), number("width"), number("height"));
    };

    // The room covers the window, which seldom has as many pixels as it was drawn with; nor need its items.
    const QSize window = WindowPixels();
    const double pixelsPerUnit = std::max(window.width() / DRAWING.width(), window.height() / DRAWING.height());
    // All are asked for before any is awaited, so that they decode side by side.
    Task<QImage> picture = assets.LoadImage(mLayout.at("image"), window);
    std::vector<Task<QImage>> images;
    for (const Json& item : mLayout.at("items"))
        images.push_back(assets.LoadImage(item.at("image"), (placeOf(item).size() * pixelsPerUnit).toSize()));

    QImage decodedPicture = co_await std::move(picture);
    QVariantList items;
    for (const Json& item : mLayout.at("items"))
    {
        const QImage image = co_await std::move(images[items.size()]);
        items.append(QVariantMap{{"image", image}, {"place", placeOf(item)}, {"layer", item.at("layer").get<int>()}});
    }
    mPicture = std::move(decodedPicture);
    mItems = std::move(items);
    mDecodedFor = window;
    emit loaded();
}

Task<> HousingRoom::DecodeImagesAgain()
{
    try
    {
        co_await DecodeImages();
    }
    catch (const DamagedAssetError&)
    {
        // The room keeps the images that it has, and the file is on its way again.
    }
}

void HousingRoom::SetCollectedItems(int roomIndex)
{
    mRoomIndex = roomIndex;
    mItemsShown = HousingProgress::Current().ItemsIn(roomIndex);
    emit changed();
}

void HousingRoom::PlayItemAppearance(int itemIndex)
{
    const int place = itemIndex - mRoomIndex * AppConfig::COLLECTION_ITEMS_COUNT;
    if (place < 0 || place >= mItems.size())
        return;
    mAppearingPlace = place;
    mItemsShown = place + 1;
    emit changed();
    AudioController::PlaySound("Reveal");
}

void HousingRoom::OnDisabled()
{
    mAppearingPlace = -1;
    emit changed();
}

}

#include "moc_HousingRoom.cpp"
