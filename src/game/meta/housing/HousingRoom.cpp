#include "game/meta/housing/HousingRoom.h"

#include "engine/core/Json.h"
#include "engine/scene/Stage.h"
#include "game/meta/housing/HousingProgress.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/services/Services.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>

using namespace Engine;

namespace App
{
namespace
{

/// What a room's picture is drawn for, and the places of its items are given in.
constexpr QSizeF DRAWING{1440, 2400};

/// The most pixels that a picture covering the window can take up, on any screen that the window can be moved to.
QSize LargestWindowPixels()
{
    QQuickWindow& window = Stage::Current().Window();
    QSize pixels = window.size() * window.devicePixelRatio();
    for (const QScreen* screen : QGuiApplication::screens())
        pixels = pixels.expandedTo(screen->size() * screen->devicePixelRatio());
    return pixels;
}

}

Task<> HousingRoom::Load(std::string layoutName)
{
    DownloadableAssetsService& assets = *Services::DownloadableAssetsService();
    const Bytes file = co_await assets.LoadFile(std::move(layoutName));
    const Json layout = ParseJson(AsText(file)).value_or(nullptr);

    const auto placeOf = [](const Json& item) {
        const auto number = [&item](const char* key) { return item.at(key).get<int>(); };
        return QRectF(number("x"), number("y"), number("width"), number("height"));
    };

    // The room covers the window, which seldom has as many pixels as it was drawn with; nor need its items.
    const QSize window = LargestWindowPixels();
    const double pixelsPerUnit = std::max(window.width() / DRAWING.width(), window.height() / DRAWING.height());
    // All are asked for before any is awaited, so that they decode side by side.
    Task<QImage> picture = assets.LoadImage(layout.at("image"), window);
    std::vector<Task<QImage>> images;
    for (const Json& item : layout.at("items"))
        images.push_back(assets.LoadImage(item.at("image"), (placeOf(item).size() * pixelsPerUnit).toSize()));

    mPicture = co_await std::move(picture);
    for (const Json& item : layout.at("items"))
    {
        const QImage image = co_await std::move(images[mItems.size()]);
        mItems.append(QVariantMap{{"image", image}, {"place", placeOf(item)}, {"layer", item.at("layer").get<int>()}});
    }
    emit loaded();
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
