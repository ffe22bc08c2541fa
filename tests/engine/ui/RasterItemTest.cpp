#include "engine/ui/RasterItem.h"

#include "engine/ui/Images.h"
#include "support/SceneTest.h"

#include <QQmlEngine>

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;

namespace
{

/// Paints itself in one colour, and counts how often each colour is painted and on how many threads.
class Swatch : public RasterItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY looksChanged)
    /// Whether its image is shared and kept, or painted afresh each time it is made.
    Q_PROPERTY(bool kept MEMBER _kept NOTIFY looksChanged)

public:
    using RasterItem::RasterItem;

    static int Painted(const QColor& color)
    {
        const std::scoped_lock lock(mutex);
        return painted[color.name().toStdString()];
    }

    static std::size_t Threads()
    {
        const std::scoped_lock lock(mutex);
        return threads.size();
    }

    /// Takes a colour without saying that its looks changed: it only asks to be drawn again.
    void Recolor(const QColor& color)
    {
        _color = color;
        update();
    }

    /// Makes each painting wait until a second thread has painted too.
    static inline bool meetAnother = false;

    static void Forget()
    {
        const std::scoped_lock lock(mutex);
        meetAnother = false;
        painted.clear();
        threads.clear();
    }

protected:
    QSizeF NaturalSize() const override { return size(); }
    std::string CacheKey(QSize size, const QRectF&) const override
    {
        if (!_kept)
            return {};
        return fmt::format("swatch {} {} {}", _color.name().toStdString(), size.width(), size.height());
    }
    QImage Render(QSize size, const QRectF&) const override
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(_color);
        std::unique_lock lock(mutex);
        ++painted[_color.name().toStdString()];
        threads.insert(std::this_thread::get_id());
        met.notify_all();
        // Bounded, so that painting alone fails the test rather than hangs it.
        if (meetAnother)
            met.wait_for(lock, 10s, [] { return threads.size() > 1; });
        return image;
    }

private:
    QColor _color;
    bool _kept = true;
    static inline std::mutex mutex;
    static inline std::condition_variable met;
    static inline std::map<std::string, int> painted;
    static inline std::set<std::thread::id> threads;
};

class RasterItems : public Testing::SceneTest
{
protected:
    // The cases count what is painted, which depends on what the cache holds, so each begins and ends with it empty.
    RasterItems()
    {
        qmlRegisterType<Swatch>("Swatches", 1, 0, "Swatch");
        Images::ClearCache();
    }
    ~RasterItems() override
    {
        Images::ClearCache();
        Swatch::Forget();
    }
};

}

TEST_F(RasterItems, AScreensImagesArePaintedAheadTogetherOnceEachAndShownInPlace)
{
    Swatch::meetAnother = true;
    Load(R"(import Swatches; Grid { columns: 4
        Repeater { model: ["#ff0000", "#00ff00", "#0000ff", "#ffff00", "#ff00ff", "#00ffff", "#808080", "#ff0000"]
            Swatch { width: 100; height: 100; color: modelData } } })");
    const QImage shot = Playtest::Screenshot();

    // The stage shows 100 units in 50 pixels.
    EXPECT_EQ(shot.pixelColor(25, 25), QColor("#ff0000"));
    EXPECT_EQ(shot.pixelColor(125, 75), QColor("#808080"));
    EXPECT_EQ(shot.pixelColor(175, 75), QColor("#ff0000"));
    for (const char* color : {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#ff00ff", "#00ffff", "#808080"})
        EXPECT_EQ(Swatch::Painted(QColor(color)), 1) << color;
    EXPECT_GT(Swatch::Threads(), 1u) << "the main thread waits for the workers rather than painting all alone";
}

TEST_F(RasterItems, ImagesTooLargeToKeepArePaintedAheadOnceAllTheSame)
{
    // At 50 pixels for 100 units, each is 25 MB: more than the cache holds.
    Load(R"(import Swatches; Row { Swatch { width: 5000; height: 5000; color: "#aa0000" }
        Swatch { width: 5000; height: 5000; color: "#00aa00" } })");
    const QImage shot = Playtest::Screenshot();
    EXPECT_EQ(shot.pixelColor(100, 100), QColor("#aa0000"));
    for (const char* color : {"#aa0000", "#00aa00"})
        EXPECT_EQ(Swatch::Painted(QColor(color)), 1) << color;
}

TEST_F(RasterItems, AnItemLetsGoOfItsImageWhenHiddenOrTakenOffTheScreen)
{
    auto* shown = Load(R"(import Swatches; Item { Swatch { width: 300; height: 300; color: "#654321" } })");
    auto* taken = Load(R"(import Swatches; Swatch { x: 300; width: 300; height: 300; color: "#fedcba" })");
    Playtest::Screenshot();
    const std::vector<std::pair<std::string, QImage>> images = {
        {"swatch #654321 150 150", *Images::Find("swatch #654321 150 150")},
        {"swatch #fedcba 150 150", *Images::Find("swatch #fedcba 150 150")}};
    shown->setVisible(false);
    taken->setParentItem(nullptr);
    Playtest::Screenshot();
    for (int filler = 0; filler < 40; ++filler)
        Images::Keep("filler " + std::to_string(filler), QImage(1000, 1000, QImage::Format_RGB32), 1h);
    for (const auto& [key, image] : images)
    {
        EXPECT_FALSE(Images::IsCached(key)) << key;
        EXPECT_TRUE(image.isDetached()) << key << " is held elsewhere";
    }
    delete taken;
}

TEST_F(RasterItems, WhatIsOnScreenIsNeverPaintedTwiceEvenOnceTheCacheHasLetItGo)
{
    Load(R"(import Swatches; Swatch { width: 300; height: 300; color: "#123456" })");
    Playtest::Screenshot();
    // Images that are slow to paint again fill the cache.
    for (int filler = 0; filler < 40; ++filler)
        Images::Keep("filler " + std::to_string(filler), QImage(1000, 1000, QImage::Format_RGB32), 1h);

    Load(R"(import Swatches; Swatch { x: 300; width: 300; height: 300; color: "#123456" })");
    const QImage shot = Playtest::Screenshot();
    EXPECT_EQ(shot.pixelColor(225, 75), QColor("#123456"));
    EXPECT_EQ(Swatch::Painted(QColor("#123456")), 1);
}

TEST_F(RasterItems, AnImageKeptFromBeforeIsNotPaintedAgainWhenTheNewOnesBesideItFillTheCache)
{
    auto* again = Load(R"(import Swatches; Swatch { width: 300; height: 300; color: "#abcdef" })");
    Playtest::Screenshot();
    again->setVisible(false);
    Playtest::Screenshot();
    // Three 4 MB images that are slow to paint again leave room for one more, at the cost of the quick one.
    for (int filler = 0; filler < 3; ++filler)
        Images::Keep("filler " + std::to_string(filler), QImage(1000, 1000, QImage::Format_RGB32), 1h);
    ASSERT_TRUE(Images::IsCached("swatch #abcdef 150 150"));

    again->setVisible(true);
    Load(R"(import Swatches; Row { y: 300; Swatch { width: 2000; height: 2000; color: "#a00000" }
        Swatch { width: 2000; height: 2000; color: "#00a000" } })");
    const QImage shot = Playtest::Screenshot();
    EXPECT_EQ(shot.pixelColor(75, 75), QColor("#abcdef"));
    EXPECT_EQ(shot.pixelColor(75, 225), QColor("#a00000"));
    EXPECT_EQ(Swatch::Painted(QColor("#abcdef")), 1);
}

TEST_F(RasterItems, ImagesThatShowNothingYetArePaintedTogetherInTheFrameTheyFirstShow)
{
    Swatch::meetAnother = true;
    auto* fading =
        Load(R"(import Swatches; Item { opacity: 0; Row { Swatch { width: 200; height: 200; color: "#0a0b0c" }
        Swatch { width: 200; height: 200; color: "#0d0e0f" } } })");
    Playtest::Screenshot();
    Playtest::Screenshot();
    EXPECT_EQ(Swatch::Painted(QColor("#0a0b0c")), 0) << "painted while wholly transparent";

    fading->setOpacity(1);
    const QImage shot = Playtest::Screenshot();
    EXPECT_EQ(shot.pixelColor(50, 50), QColor("#0a0b0c"));
    EXPECT_EQ(shot.pixelColor(150, 50), QColor("#0d0e0f"));
    for (const char* color : {"#0a0b0c", "#0d0e0f"})
        EXPECT_EQ(Swatch::Painted(QColor(color)), 1) << color;
    EXPECT_GT(Swatch::Threads(), 1u) << "painted ahead side by side";
}

TEST_F(RasterItems, ATurnedItemShowsWhatTurningTheItemWouldWithoutPaintingItsImageAgain)
{
    auto* turned = Load(R"(import Swatches; Item {
        Swatch { x: 100; y: 100; width: 200; height: 200; color: "#3366cc"; rotation: 20 }
        Swatch { objectName: "turned"; x: 400; y: 100; width: 200; height: 200; color: "#3366cc"; turn: 20
            kept: false }
        Swatch { x: 700; y: 100; width: 200; height: 200; color: "#3366cc" } })")
                       ->findChild<QQuickItem*>("turned");
    // The three lie side by side, each in the middle of a box of 140 pixels.
    const auto box = [](const QImage& shot, int index) { return shot.copy(30 + 150 * index, 30, 140, 140); };
    const auto differences = [](const QImage& one, const QImage& other) {
        int count = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
            {
                const QColor a = one.pixelColor(x, y), b = other.pixelColor(x, y);
                count += std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                   std::abs(a.blue() - b.blue())}) > 64;
            }
        return count;
    };

    QImage shot = Playtest::Screenshot();
    EXPECT_NE(differences(box(shot, 1), box(shot, 2)), 0) << "not turned";
    // Only the edges may differ, by where their pixels are rounded to.
    EXPECT_LT(differences(box(shot, 0), box(shot, 1)), 140 * 140 / 50);

    for (const double turn : {20.2, -11.5, 3.0, 0.0})
    {
        turned->setProperty("turn", turn);
        shot = Playtest::Screenshot();
    }
    EXPECT_EQ(differences(box(shot, 1), box(shot, 2)), 0) << "not back as it was";
    // Once for the two that share their image, and once for the turned one, which keeps none.
    EXPECT_EQ(Swatch::Painted(QColor("#3366cc")), 2) << "painted again to be turned";

    // A step that it showed before is turned anew from its new looks.
    for (QQuickItem* swatch : turned->parentItem()->childItems())
        swatch->setProperty("color", QColor("#cc6633"));
    turned->setProperty("turn", 20);
    shot = Playtest::Screenshot();
    EXPECT_LT(differences(box(shot, 0), box(shot, 1)), 140 * 140 / 50) << "turned from its old looks";

    // So is one that only asks to be drawn again.
    static_cast<Swatch*>(turned)->Recolor(QColor("#66cc33"));
    EXPECT_EQ(Playtest::Screenshot().pixelColor(250, 100), QColor("#66cc33"));
}

#include "RasterItemTest.moc"
