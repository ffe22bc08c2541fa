/*
 * Runs picture loads against a scripted web backend and checks what is fetched, written to the
 * cache, held in memory or turned down. Some tests drive a single loader through Load, others let
 * the gallery controller or the menu start the loads. Settings, stored progress and files planted
 * in the cache go in before ReachMenu, and a scripted answer must be in place before the request
 * that is to meet it. Cache files are named map first, "3_5.jpg" being picture 5 of map 3, while
 * ImageLoader takes the picture first.
 */
#include "GalleryGame.h"
#include "engine/ui/Images.h"
#include "game/meta/gallery/GalleryController.h"
#include "game/meta/gallery/ImageLoader.h"
#include "support/FullDisk.h"

#include <cstdlib>

namespace
{

using namespace App;
using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

class PictureLoading : public GalleryGame
{
protected:
    /// Runs one load to its end, and says whether it succeeded.
    bool Load(int map, int picture, ImageLoader::Mode mode)
    {
        Scope scope;
        // Stays empty until one of the two events comes, so a load that ends without raising
        // either throws at value() instead of passing for a failure.
        std::optional<bool> succeeded;
        const auto loader = std::make_shared<ImageLoader>(scope, picture, map, mode);
        loader->OnLoadComplete.Add(scope, [&](const PictureData&) { succeeded = true; });
        loader->OnLoadFailed.Add(scope, [&](const ImageLoadFailData&) { succeeded = false; });
        loader->StartLoad();
        // The end is told by the scope running out of tasks, not by an event, so work that follows
        // the event is over too when Load returns.
        session.WaitUntil([&] { return !scope.HasTasks(); }, "the load to end");
        return succeeded.value();
    }

    static GalleryController& Gallery() { return *GalleryController::Instance(); }
};

// Progress holds one count per map, so map 2 has three pictures done and its fourth is next.
// Pictures 1 and 2 of that map are not asked for; picture 2 also loads without any server in a
// later test.
TEST_F(PictureLoading, ReachedPicturesComeOntoTheDeviceOneLevelEarlyWithPngThumbnails)
{
    Play("config galleryLevel 5");
    SetList("picturesProgress", "0;3;0;0");
    ReachMenu();
    // The downloads are compared in order, so the wait is for the thumbnail of the last one
    // expected.
    session.WaitUntil([] { return FileExists(CacheFile("2_4tn.jpg")); }, "the last picture");

    EXPECT_THAT(Downloads(), ElementsAre("3/1.jpg", "4/1.jpg", "2/3.jpg", "2/4.jpg"));
    EXPECT_TRUE(ReadFile(CacheFile("2_3.jpg")) == Served("2/3.jpg"));
    // The name ends in .jpg but the content is PNG, so the check goes by the signature. A missing
    // file reads as empty text and fails the checks below without throwing.
    const std::string thumbnail = ReadFile(CacheFile("2_3tn.jpg")).value_or("");
    EXPECT_TRUE(thumbnail.starts_with("\x89PNG"));
    EXPECT_EQ(Images::Decode(AsBytes(thumbnail)).value_or(QImage()).size(), QSize(256, 256));
}

TEST_F(PictureLoading, NothingIsLoadedWhileTheGalleryIsOff)
{
    Play("config galleryEnabled false\n wait StartButton\n expect-hidden GalleryButton");
    EXPECT_FALSE(Gallery().ForceLoadImage(3, 1));
    Gallery().LoadImageFromCache(3, 1);
    // Gives a download that was started by mistake the time to show up in the list.
    session.Advance(2s);
    EXPECT_THAT(Downloads(), ElementsAre());
}

TEST_F(PictureLoading, OnlyTheLatestTwoStayInMemoryAndAPlainLoadKeepsOnlyTheThumbnail)
{
    ReachMenu();
    for (int picture : {5, 6, 7})
    {
        Gallery().LoadImageFromCache(3, picture);
        session.Advance(1s);
    }
    // Of 5, 6 and 7 the first has been pushed out by the third, while 6 is still held at full
    // size.
    EXPECT_TRUE(Gallery().GetImage(3, 5).isNull());
    EXPECT_EQ(Gallery().GetImage(3, 6).size(), QSize(800, 500));
    // The full picture was only held in memory. Its thumbnail is what reached the disk.
    EXPECT_FALSE(ImageLoader::IsPictureInCache(7, 3));
    EXPECT_TRUE(FileExists(CacheFile("3_7tn.jpg")));
}

TEST_F(PictureLoading, AThumbnailIsHeldAtTwoBytesAPixelWithinAStepOfEachColour)
{
    QImage drawn(ImageLoader::THUMBNAIL_SIZE, QImage::Format_RGB32);
    drawn.fill(QColor(40, 120, 200));
    // One odd pixel beside a plain one shows swapped axes, a shift or colours bleeding into the
    // neighbour.
    drawn.setPixelColor(7, 9, QColor(250, 3, 90));
    ASSERT_TRUE(WriteFileWhole(CacheFile("3_2tn.jpg"), AsText(Images::EncodePng(drawn))));
    ReachMenu();

    Gallery().ForceLoadThumbnail(3, 2);
    session.WaitUntil([] { return !Gallery().GetThumbnail(3, 2).isNull(); }, "the thumbnail");
    const QImage held = Gallery().GetThumbnail(3, 2);
    EXPECT_EQ(held.format(), QImage::Format_RGB16);
    // A row of 256 pixels takes 512 bytes, with no padding.
    EXPECT_EQ(held.bytesPerLine(), 2 * 256);
    // Five bits for red and blue, six for green.
    const auto near = [](QColor seen, QColor meant) {
        // Dropping three low bits moves a channel by 7 at most, dropping two by 3. Red 250 keeps
        // 31 of 31 and reads back as 255, which is 5 away.
        return std::abs(seen.red() - meant.red()) < 8 && std::abs(seen.green() - meant.green()) < 4 &&
               std::abs(seen.blue() - meant.blue()) < 8;
    };
    EXPECT_TRUE(near(held.pixelColor(7, 9), QColor(250, 3, 90))) << held.pixelColor(7, 9).name().toStdString();
    EXPECT_TRUE(near(held.pixelColor(8, 9), QColor(40, 120, 200))) << held.pixelColor(8, 9).name().toStdString();
    EXPECT_TRUE(near(held.pixelColor(255, 255), QColor(40, 120, 200)));
}

TEST_F(PictureLoading, BadAnswersFailAndLeaveNothingInTheCache)
{
    const std::string whole = Served("3/5.jpg");
    const auto png = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        return std::string(AsText(Images::EncodePng(image)));
    };
    // Several bodies are good in all but one respect: the 503 carries the whole picture, and the
    // last answer is a whole picture followed by 17 MiB of zeros, so status and length have to be
    // judged apart from the decoding.
    const std::pair<const char*, Backend::WebReply> answers[] = {
        {"an error", {503, whole}},
        {"a cut connection", {Backend::WebReply::CUT, ""}},
        {"nothing", {200, ""}},
        {"a web page", {200, "<html>Welcome to our hotel</html>"}},
        {"half a picture", {200, whole.substr(0, whole.size() / 2)}},
        {"one pixel", {200, png(1, 1)}},
        {"too many pixels", {200, png(Images::MAX_SIDE + 1, 2)}},
        {"too many bytes", {200, whole + std::string(17 << 20, '\0')}},
    };
    ReachMenu();
    for (const auto& [what, answer] : answers)
    {
        session.GetBackend().AnswerWeb("3/5.jpg", answer);
        EXPECT_FALSE(Load(3, 5, ImageLoader::Mode::Forced)) << what;
        // Neither file may remain, since a later load would take it for a good copy.
        EXPECT_FALSE(FileExists(CacheFile("3_5.jpg")) || FileExists(CacheFile("3_5tn.jpg"))) << what;
        session.GetBackend().ClearScript();
    }
    // With the script cleared the same picture loads, so the refusals came from the answers and do
    // not bar a later try.
    EXPECT_TRUE(Load(3, 5, ImageLoader::Mode::Forced));
}

TEST_F(PictureLoading, AStalledDownloadIsGivenUpAndTriedAgainWhileThePlayerWaits)
{
    SetList("picturesProgress", "3;0;0;0");
    // The 404 keeps the picture off the device while the menu comes up, so that opening the
    // gallery has to ask for it again.
    session.GetBackend().AnswerWeb("1/3.jpg", {404, ""});
    ReachMenu();
    session.GetBackend().ClearScript();
    // Only one request hangs. The next one gets the normal answer, which is how the picture can
    // appear in the end.
    session.GetBackend().AnswerWeb("1/3.jpg", {Backend::WebReply::HANG, ""}, 1);

    Play("tap GalleryButton\n wait PictureLoadNotice\n advance 9\n expect-hidden FullPicture");
    Play("expect-hidden ConnectionProblemIcon\n wait-log \"Timeout abort\" 4\n wait FullPicture 3");
}

TEST_F(PictureLoading, DamagedFilesAreDeletedAndThePictureIsFetchedAgain)
{
    SetList("picturesProgress", "0;0;2;0");
    // The first 900 bytes begin like a real picture but are cut short. With both files damaged,
    // neither can be restored from the other.
    for (const char* name : {"3_2.jpg", "3_2tn.jpg"})
        ASSERT_TRUE(WriteFileWhole(CacheFile(name), Served("3/2.jpg").substr(0, 900)));
    ReachMenu();

    Play("tap GalleryButton\n wait FullPicture 3\n wait Thumbnail2 3");
    EXPECT_TRUE(ReadFile(CacheFile("3_2.jpg")) == Served("3/2.jpg"));
}

TEST_F(PictureLoading, EveryThirdFailureMovesOnToTheNextServer)
{
    const std::string host = session.GetBackend().HttpsUrl();
    session.ChangeSetup().Config["galleryImagesUrls"] = Json::array({host + "gone/", host + "gallery/"}).dump();
    Play("config galleryLevel 50");
    ReachMenu();

    std::vector<bool> results;
    // Three failures on "gone/" move on to "gallery/", where the fourth try succeeds. Three misses
    // on picture 99 then lead round to "gone/" again, so picture 4 fails although "gallery/" was
    // answering. Each Load makes a new loader, so the count of failures outlives the loaders.
    for (int picture : {3, 3, 3, 3, 99, 99, 99, 4})
        results.push_back(Load(1, picture, ImageLoader::Mode::CacheOnly));
    EXPECT_THAT(results, ElementsAre(false, false, false, true, false, false, false, false));
}

TEST_F(PictureLoading, WithoutAServerPackagedAndCachedPicturesStillLoad)
{
    session.ChangeSetup().Config["galleryImagesUrls"] = "";
    ASSERT_TRUE(WriteFileWhole(CacheFile("4_4.jpg"), Served("4/4.jpg")));
    ReachMenu();

    EXPECT_TRUE(Load(2, 2, ImageLoader::Mode::Forced));
    EXPECT_TRUE(Load(4, 4, ImageLoader::Mode::Plain));
    // The third failure is the one that would move on to another server, so three tries also cover
    // that step when there is none.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_FALSE(Load(4, 5, ImageLoader::Mode::Forced));
}

TEST_F(PictureLoading, AFullDiskStillDeliversThePictureAndSavesItOnceThereIsSpace)
{
    ReachMenu();
    {
        // The disk is full only inside this block, and the load must still report success.
        const Testing::FullDisk fullDisk;
        EXPECT_TRUE(Load(3, 5, ImageLoader::Mode::Forced));
    }
    EXPECT_FALSE(ImageLoader::IsPictureInCache(5, 3));
    // Load has returned and its scope is gone, so the unsaved bytes have to outlive the load until
    // the retry writes them.
    Play("wait RetryButton\n tap RetryButton\n advance 1");
    EXPECT_TRUE(ReadFile(CacheFile("3_5.jpg")) == Served("3/5.jpg"));
}

}
