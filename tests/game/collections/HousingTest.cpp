/*
 * Tests the housing from its rules for rooms and chests to what stands on the screen. Most tests
 * set the number of collected items, open the housing by script and then look at scene items,
 * pictures or the player's counters. Item places count from 0, so `HousingItem1` is the second
 * item. The helpers in the middle turn the opaque part of a picture into a rectangle of the scene,
 * to tell whether two drawings touch.
 */
#include "HousingGame.h"
#include "app/GameInstance.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Popups.h"
#include "game/meta/housing/DownloadedPicture.h"
#include "game/meta/housing/HousingProgress.h"
#include "game/meta/housing/HousingRoom.h"
#include "game/meta/housing/MineCoinsPopup.h"
#include "playtest/hands/Eyes.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QQuickItem>
#include <QResizeEvent>

#include <tuple>

namespace App
{
namespace
{

using namespace Engine;
using Housing = HousingGame;

TEST(HousingProgress, OpensRoomsAndChestsInTurn)
{
    struct Case
    {
        HousingProgress progress;
        int room;
        int itemsInRoom;
        bool chestDue;
        bool finished;
    };
    // The first two numbers are items collected and chests awarded. A room takes ten items, but
    // the next opens only with its chest: 20 items without a chest still count as 20 in room 0,
    // and with one chest as 20 - 10 = 10 in room 1. After the second chest the last room stays
    // active and everything is finished.
    for (const auto& [progress, room, itemsInRoom, chestDue, finished] : std::vector<Case>{
             {{9, 0}, 0, 9, false, false},
             {{10, 0}, 0, 10, true, false},
             {{11, 0}, 0, 11, true, false},
             {{10, 1}, 1, 0, false, false},
             {{19, 1}, 1, 9, false, false},
             {{20, 0}, 0, 20, true, false},
             {{20, 1}, 1, 10, true, false},
             {{20, 2}, 1, 10, false, true},
         })
    {
        // Compared as one tuple, so a failure shows all four answers together.
        EXPECT_EQ(
            std::tuple(progress.ActiveRoom(), progress.ItemsIn(room), progress.IsChestDue(), progress.IsFinished()),
            std::tuple(room, itemsInRoom, chestDue, finished))
            << progress.ItemsCollected << " items, " << progress.ChestsAwarded << " chests";
    }
}

TEST_F(Housing, PartsAddUpToAnItemThatIsPlacedInTheRoom)
{
    // One item is already placed, at place 0. The next needs two parts: the first part leaves the
    // housing closed, and the second leads into the room, where place 1 is now filled.
    Play("set Persistent_mineItemsCollected 1");
    OpenHousing();
    Play("wait HousingGnome\n expect-hidden HousingItem1\n back\n wait StartButton");

    MainMenuController::Instance()->GrabCollectionItem();
    Play("wait ArtifactWindowParts\n wait-text 1/2\n back\n wait-gone ArtifactWindowParts\n expect-hidden Housing");
    MainMenuController::Instance()->GrabCollectionItem();
    Play("wait ArtifactWindowComplete\n wait-text 2/2\n back\n back\n wait HousingGnome\n expect-text 2/10\n"
         "expect-visible HousingItem1\n expect-hidden HousingItem2");
}

TEST_F(Housing, RoomsAreDecodedForTheWindowAndAgainWhenItGrows)
{
    const QSize drawing(1440, 2400);
    QQuickWindow& window = session.Game().GetStage().Window();
    // Without a screen, the window is told of its new size as a platform would tell it.
    const auto resize = [&](QSize size) {
        // The event is made before the window is resized, because it must carry the old size as
        // well as the new one.
        QResizeEvent event(size, window.size());
        window.resize(size);
        QCoreApplication::sendEvent(&window, &event);
        Play("advance 1");
    };
    const auto expectPicturesCovering = [&](QSize pixels) {
        const QList<HousingRoom*> rooms = Stage::Current().Root().findChildren<HousingRoom*>();
        // Without a room the loop would check nothing and the test would pass.
        ASSERT_FALSE(rooms.isEmpty());
        // The expected picture covers the window with its proportions kept, so one side may reach
        // beyond it. For 720 x 960 pixels, a drawing of 1440 x 2400 becomes 720 x 1200.
        for (const HousingRoom* room : rooms)
            EXPECT_EQ(room->property("picture").value<QImage>().size(),
                      drawing.scaled(pixels, Qt::KeepAspectRatioByExpanding));
    };

    OpenHousing();
    Play("wait HousingGnome");
    const QSize first = window.size() * window.devicePixelRatio();
    expectPicturesCovering(first);

    resize(window.size() * 3 / 2);
    expectPicturesCovering(window.size() * window.devicePixelRatio());
    resize(window.size() * 2 / 3);
    // The window is back at about its first size, but the pictures keep the larger one: a smaller
    // window causes no new decoding.
    expectPicturesCovering(first * 3 / 2);
}

/// The part of a picture that is not transparent, as fractions of its size.
QRectF OpaquePart(const QImage& picture)
{
    // Starts empty and grows by each pixel with an alpha above 24 of 255, so faint edges do not
    // count. In a picture 100 wide, opaque columns 10 to 19 give x = 0.1 and a width of 0.1. The
    // picture must have a size, as the result is divided by it.
    QRect opaque;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 24)
                opaque |= QRect(x, y, 1, 1);
    return {double(opaque.x()) / picture.width(), double(opaque.y()) / picture.height(),
            double(opaque.width()) / picture.width(), double(opaque.height()) / picture.height()};
}

// `part` is in fractions, so it fits the item whatever size its picture was decoded at: 0.25 of an
// item 200 wide is 50, which is then mapped to the scene.
QRectF SceneRect(const QQuickItem& item, const QRectF& part)
{
    return item.mapRectToScene({part.x() * item.width(), part.y() * item.height(), part.width() * item.width(),
                                part.height() * item.height()});
}

TEST_F(Housing, TheGnomeStandsClearOfTheFurnitureInEveryRoomOnEveryScreen)
{
    // Whatever pose he takes in the house.
    QRectF figure;
    // Joins the opaque parts of all six poses into one rectangle, so a single comparison covers
    // each of them.
    for (const char* pose : {"idle", "talk", "think", "point", "wave", "cheer"})
    {
        QImageReader reader(QString::fromStdString(Folders::Packaged() / "art/gnome" / pose) + ".svg");
        // All poses are drawn at one size, so their fractions can be joined.
        reader.setScaledSize({260, 320});
        figure |= OpaquePart(reader.read());
    }

    QQuickWindow& window = session.Game().GetStage().Window();
    const auto resize = [&](QSize size) {
        QResizeEvent event(size, window.size());
        window.resize(size);
        QCoreApplication::sendEvent(&window, &event);
        Play("advance 1");
    };
    // Compares the furniture of the room on show with the gnome. Rectangles are used, not
    // outlines, so a piece fails as soon as its box overlaps his.
    const auto expectClear = [&] {
        const auto gnomes = Playtest::FindVisible("HousingGnome");
        ASSERT_EQ(gnomes.size(), 1U);
        const QRectF gnome = SceneRect(*gnomes[0], figure);
        int pieces = 0;
        for (int place = 0; place < 10; ++place)
            for (const QQuickItem* spot : Playtest::FindVisible("HousingItem" + std::to_string(place)))
            {
                // A rug lies flat on the floor, and he may stand on it.
                if (spot->property("furniture").toMap()["layer"].toInt() == 0)
                    continue;
                // Relies on the picture being the second child of the spot, so a change in the
                // order of the children must be followed here.
                const auto* picture = spot->childItems().at(1);
                const QImage image = picture->property("image").value<QImage>();
                EXPECT_FALSE(SceneRect(*spot, OpaquePart(image)).intersects(gnome)) << "item " << place;
                ++pieces;
            }
        // Ten places less the one rug. The count also fails if pieces are hidden or not found,
        // which the loop alone would let pass.
        EXPECT_EQ(pieces, 9);
    };

    // Played enough for the banner at the foot of the screen, which lifts him.
    Play("set Persistent_gamesCount 4\n set Persistent_mineItemsCollected 20\n set Persistent_housingChestAwarded 2");
    OpenHousing();
    Play("wait HousingGnome\n wait LeftArrow\n advance 1");
    // Without a banner the gnome would not be lifted and the harder layout would go untested.
    ASSERT_GT(Playtest::FindVisible("Housing")[0]->property("bannerHeight").toDouble(), 0);
    // A common phone shape of 9:16, then a wider one of 3:4 and a narrower one of 9:20.
    for (const QSize size : {QSize(540, 960), QSize(720, 960), QSize(450, 1000)})
    {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resize(size);
        expectClear();
        // Goes to the other room and, after the check, back again, so each size begins in the same
        // room. Waiting for the opposite arrow shows that the change has taken place.
        Play("tap LeftArrow\n wait RightArrow\n advance 1");
        expectClear();
        Play("tap RightArrow\n wait LeftArrow\n advance 1");
    }
}

TEST_F(Housing, AnItemsPictureIsDecodedNoLargerThanThePopupShowsIt)
{
    Play("set Persistent_mineItemsCollected 1");
    OpenHousing();
    Play("wait HousingGnome\n back\n wait StartButton");
    MainMenuController::Instance()->GrabCollectionItem();
    Play("wait ArtifactWindowParts\n advance 1");

    const QList<DownloadedPicture*> pictures = Stage::Current().Root().findChildren<DownloadedPicture*>();
    ASSERT_EQ(pictures.size(), 1);
    const DownloadedPicture& picture = *pictures.front();
    const QSize decoded = picture.Image().size();
    // Asks for the size of the served file itself, the upper bound for the decoded picture.
    const QSize file =
        QImageReader(QString::fromStdString(Folders::Packaged().parent_path() / "served/housing/Android/1.0.0") + "/" +
                     picture.Asset())
            .size();
    // The item's size is in stage units, so the scale of the stage root turns it into the size on
    // the screen.
    const QSize shown = (picture.size() * Stage::Current().Root().scale()).toSize();
    EXPECT_LT(decoded.width(), file.width());
    EXPECT_GE(decoded.width(), shown.width());
    EXPECT_GE(decoded.height(), shown.height());
    // Fitting the file into the decoded size changes nothing only if the proportions agree: 800 x
    // 600 fits 400 x 300 exactly, while 400 x 350 would come back as 400 x 300.
    EXPECT_EQ(decoded, file.scaled(decoded, Qt::KeepAspectRatio)) << "it keeps its proportions";
}

TEST_F(Housing, TheFirstItemHasABubbleOfTwoPages)
{
    Play("wait StartButton");
    MainMenuController::Instance()->GrabCollectionItem();
    // The first tap turns to the second page and the next closes the bubble. One more tap brings
    // it back, and it must not still be on the second page.
    Play("wait OkButton\n tap OkButton\n wait GnomeBubble\n expect-text \"very first\"\n"
         "tap-at 500 900\n wait-text \"whole room\" 1\n tap-at 500 900\n wait-gone GnomeBubble 1\n"
         "tap-at 500 900\n wait GnomeBubble 1\n expect-no-text \"whole room\"");
}

TEST_F(Housing, AChestThatWasOpenedMeanwhilePaysNothing)
{
    Play("set Persistent_mineItemsCollected 10");
    OpenHousing();
    Play("wait HousingChestRewardPopup/Take");
    const int coins = Player().coins;
    // Stands for an award made while the popup is open. `Take` must notice it: the coins stay as
    // they are and the count stays 1 instead of going to 2.
    Player().housingChestAwarded.SetValue(1);
    Play("tap Take\n wait-gone HousingChestRewardPopup\n advance 2");
    EXPECT_EQ(Player().coins.Value(), coins);
    EXPECT_EQ(Player().housingChestAwarded.Value(), 1);
}

TEST_F(Housing, AChestHoldsOnlyWhatIsSwitchedOn)
{
    // Ten items make the first chest due. With no coins in it and the gallery off, the five charms
    // are what is left to pay.
    Play("config mineChestCollectionCoins 0\n config galleryEnabled false\n set Persistent_mineItemsCollected 10");
    OpenHousing();
    Play("wait HousingChestRewardPopup/Take\n expect-hidden CoinsReward\n expect-hidden PuzzleReward");
    // Read while the popup is open, so only what `Take` pays can change them.
    const int coins = Player().coins, charms = Player().luckyCharmCount;
    Play("tap Take\n wait-gone HousingChestRewardPopup");
    EXPECT_EQ(Player().coins.Value(), coins);
    EXPECT_EQ(Player().luckyCharmCount.Value(), charms + 5);
    EXPECT_EQ(Player().puzzleCount.Value(), 0);
}

TEST_F(Housing, TheMinesPopupsWorkThoughNothingOpensThem)
{
    Play("wait StartButton\n advance 3");
    Popups::Show("HousingChestInfoPopup");
    Play("wait-text 3600\n advance 1\n back\n wait-gone HousingChestInfoPopup");

    const int coins = Player().coins;
    Popups::Show<MineCoinsPopup>("MineCoinsPopup")->SetAmount(40);
    // Doubling turns the 40 into 80, which is paid once: the total must not hold the plain amount
    // as well.
    Play("wait Double\n tap Double\n wait TestRewarded/Continue\n tap TestRewarded/Continue\n wait-gone Double\n"
         "wait Take\n tap Take\n back\n wait-gone MineCoinsPopup");
    EXPECT_EQ(Player().coins.Value(), coins + 80);
}

}
}
