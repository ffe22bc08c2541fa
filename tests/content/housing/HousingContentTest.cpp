/*
 * Downloads the housing content through the game's own service and checks that it fits together.
 * The list of assets must be complete before rooms and popup pictures are requested from it; each
 * room's layout then leads to its background and item pictures. The item names are gathered on the
 * way and finally compared with the list in the container.
 */
#include "engine/core/Json.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/downloads/DownloadableAssetsContainer.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/services/Services.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

#include <QImage>

#include <gtest/gtest.h>

namespace App
{
namespace
{

using namespace Engine;

/// The size that the screen gives a room, and the part of it that shows at every shape from 3:4 to 9:20.
constexpr QSize ROOM(1440, 2400);
// With the full width of 1440 in view, 3:4 shows 1920 of the height; with the full height of 2400,
// 9:20 shows 1080 of the width. Centring both leaves margins of 180 and 240.
constexpr QRect ALWAYS_IN_VIEW(180, 240, 1080, 1920);
/// A drawing's shadow may reach a little further.
constexpr int SHADOW = 30;

TEST(HousingContent, TheServedRoomsHoldTheItemsThatThePopupsShow)
{
    Playtest::Session session;
    Playtest::Run(session, "wait-log \"Download size\"");
    DownloadableAssetsService& assets = *Services::DownloadableAssetsService();
    assets.StartDownload();
    session.WaitUntil([&] { return assets.IsDownloaded(); }, "the download");

    // Loading is asynchronous, so the session is kept running until the task is done and only then
    // is its result taken.
    const auto finish = [&](auto task) {
        session.WaitUntil([&] { return task.IsDone(); }, "a file");
        return task.Result();
    };
    const DownloadableAssetsContainer& container = assets.AssetsContainer();
    ASSERT_EQ(container.Rooms.size(), 2);
    ASSERT_EQ(container.PopupImages.size(), 2);
    for (const QString& name : container.PopupImages)
        EXPECT_GE(finish(assets.LoadImage(name.toStdString())).width(), 600);

    QStringList items;
    for (const QString& room : container.Rooms)
    {
        const Json layout = Json::parse(finish(assets.LoadFile(room.toStdString())));
        EXPECT_EQ(finish(assets.LoadImage(layout.at("image"))).size(), ROOM);
        EXPECT_EQ(std::ssize(layout.at("items")), AppConfig::COLLECTION_ITEMS_COUNT);
        for (const Json& item : layout.at("items"))
        {
            const std::string name = item.at("image");
            SCOPED_TRACE(name);
            items.append(QString::fromStdString(name));

            const QImage image = finish(assets.LoadImage(name));
            // The corner has to be nearly transparent, as a cut-out drawing's is.
            EXPECT_LT(qAlpha(image.pixel(0, 0)), 10);
            const QRect place(item.at("x").get<int>(), item.at("y").get<int>(), item.at("width").get<int>(),
                              item.at("height").get<int>());
            // The place must keep the picture's proportions, or it would look stretched: 600 by
            // 410 in a place of 300 by 200 gives 1.463 against 1.5 and fails.
            EXPECT_NEAR(1.0 * place.width() / place.height(), 1.0 * image.width() / image.height(), 0.02);
            EXPECT_TRUE(ALWAYS_IN_VIEW.contains(place.adjusted(SHADOW, 0, -SHADOW, 0)));
        }
    }
    // Order counts too: room by room, and within a room as the layout lists them.
    EXPECT_EQ(items, container.Items);
}

}
}
