/*
 * Loads small pieces of QML into a test scene and judges them by what comes out: the pixels of a
 * screenshot, the size of an item, or whether a button can be reached. Most checks step a frame or
 * take a screenshot after loading, because the pixels exist only once the scene is drawn.
 * Positions in the QML are scene units, and a screenshot has half as many pixels each way, so the
 * numbers in the checks are half of those in the QML.
 */
#include "engine/ui/Images.h"
#include "support/SceneTest.h"

#include <QImage>

#include <chrono>
#include <filesystem>

using namespace std::chrono_literals;

namespace
{

class Theme : public Testing::SceneTest
{
protected:
    /// The part of the window that is not the white of the sheet behind `lettering`.
    QRect InkOf(const std::string& lettering)
    {
        Load("import Game; Rectangle { anchors.fill: parent; color: 'white'; " + lettering + " }");
        Engine::FrameLoop::Step();
        const QImage picture = Playtest::Screenshot();
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
        {
            for (int x = 0; x < picture.width(); ++x)
            {
                // Uniting single pixels grows the bounding box. Softened edge pixels count as ink
                // too, and an all-white picture leaves a null rectangle of height 0.
                if (picture.pixelColor(x, y) != Qt::white)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }
};

// The fixture fails on any QML warning, such as a missing drawing or a binding loop. The pictures are for people.
TEST_F(Theme, EveryControlLoadsCleanly)
{
    for (const std::string name : {"Controls", "Reward"})
    {
        Load("Loader { anchors.fill: parent; source: 'file://" SHOWCASE_FOLDER "/" + name + ".qml' }");
        Engine::FrameLoop::Step();
        Playtest::SaveScreenshot(std::filesystem::path(PICTURE_FOLDER) / (name + ".png"));
    }
}

TEST_F(Theme, ALongTitleWrapsAndShrinksInsideItsBox)
{
    // This is the title's box in picture pixels: x 100 and width 400 become 50 and 200.
    const QRect box(50, 50, 200, 100);
    const QRect ink =
        InkOf("Title { x: 100; y: 100; width: 400; height: 200; text: 'Zusätzliche Kugeln für ein kurzes Video' }");
    // The second argument asks for ink strictly inside the box, so lettering that reaches the
    // border row or column fails.
    EXPECT_TRUE(box.contains(ink, true)) << "it touches an edge, so it is cut";
    EXPECT_GT(ink.height(), box.height() / 2) << "it shrank to one line instead of wrapping";
}

TEST_F(Theme, ALabelWithOnlyAWidthWrapsAtFullSize)
{
    const QRect ink = InkOf("Label { width: 700; text: 'Well played! Here is something for your garden.' }");
    EXPECT_GT(ink.height(), 40);
}

TEST_F(Theme, CountingDigitsKeepTheirWidth)
{
    const auto* narrow = Load("import Game; Digits { text: '111' }");
    const auto* wide = Load("import Game; Digits { text: '808' }");
    // Without this check two items of width 0 would pass as equal.
    EXPECT_GT(narrow->width(), 0);
    EXPECT_EQ(narrow->width(), wide->width());
}

// Each property that a template sets would otherwise measure the text again, loading every font on the way.
TEST_F(Theme, LetteringIsMeasuredOnceItsTemplateHasSetIt)
{
    // The handler counts changes of the implicit width. Text and font size are both set here, yet
    // only one change may follow.
    const auto* sheet = Load(R"(import Game; Item { property int measured
        Title { objectName: "Made"; text: "Bingo!"; font.pixelSize: 40; onImplicitWidthChanged: ++parent.measured } })");
    EXPECT_EQ(sheet->property("measured").toInt(), 1);

    auto* made = sheet->findChild<QQuickItem*>("Made");
    const double width = made->implicitWidth();
    made->setProperty("text", "Bingo! Bingo!");
    EXPECT_GT(made->implicitWidth(), width) << "a text changed later is measured again";
}

TEST_F(Theme, LetteringPaintedSideBySideInOneFontLooksAsWhenPaintedAlone)
{
    const QStringList texts = {"Bingo!", "Zusätzliche Kugeln", "1234567890", "Well played", "WWWWW", "gjpqy", "Ölfaß",
                               "Daub 42"};
    const auto sheet = [](const QString& lettering) {
        return QString("import Game; Rectangle { id: sheet; anchors.fill: parent; color: 'white'; "
                       "property font shared: Qt.font({family: Theme.familyFor('a'), pixelSize: 70}); %1 }")
            .arg(lettering)
            .toStdString();
    };
    // Two columns and four rows, in picture pixels. Index 5 lands at (250, 200), so its item is
    // placed at x 500, y 400 in the scene.
    const auto place = [](int index) { return QRect(index % 2 * 250, index / 2 * 100, 250, 100); };
    // `arg` fills the lowest marker left, so x, y and text must be given in this order, and before
    // the result goes into the %1 of `sheet`.
    const QString lettering = "OutlinedText { x: %1; y: %2; width: 500; height: 200; color: 'navy'; "
                              "outlineColor: 'orange'; font: sheet.shared; text: '%3' }";

    // All at once, on the workers, each reading the one font that they share.
    QString all;
    for (int index = 0; index < texts.size(); ++index)
        all += lettering.arg(place(index).x() * 2).arg(place(index).y() * 2).arg(texts[index]);
    QQuickItem* side = Load(sheet(all));
    const QImage together = Playtest::Screenshot();
    // The old sheet has to go, or its lettering would still be in the window when each text is
    // painted alone. The fillers that follow take 4 MB each, 160 MB in all.
    delete side;
    // Slow to paint again, so that the cache lets go of the lettering.
    for (int filler = 0; filler < 40; ++filler)
        Engine::Images::Keep("filler " + std::to_string(filler), QImage(1000, 1000, QImage::Format_RGB32), 1h);

    for (int index = 0; index < texts.size(); ++index)
    {
        const QRect area = place(index);
        QQuickItem* alone = Load(sheet(lettering.arg(area.x() * 2).arg(area.y() * 2).arg(texts[index])));
        EXPECT_EQ(Playtest::Screenshot().copy(area), together.copy(area)) << texts[index].toStdString();
        delete alone;
    }
}

TEST_F(Theme, ATooTallPopupKeepsItsButtonsWithinReach)
{
    Load(R"(import Game; Popup { id: tall; anchors.fill: parent; shownAtStart: true
        PopupFrame { popup: tall; title: "Tall"
            Item { width: 1; height: 2600 }
            Button { objectName: "Last" } } })");
    Engine::FrameLoop::Step();
    for (const char* name : {"CloseButton", "Last"})
        EXPECT_TRUE(Playtest::ReachOf(name).Point) << Playtest::ReachOf(name).Obstacle;
}

}

// Runs each of its tests once per scale, with the scene and the helpers of `Theme`.
class TutorialFader : public Theme, public testing::WithParamInterface<double>
{
};

// The screen's scale puts the opening's edges between pixels: the dimming around it must still be even. The scales
// are those of windows 541 and 1013 pixels wide, among others.
TEST_P(TutorialFader, DimsEvenlyAroundItsOpeningAtAnyScale)
{
    Load(QString("import Game; Rectangle { anchors.fill: parent; color: 'white'; Item { width: 1080; height: 1920; "
                 "scale: %1; transformOrigin: Item.TopLeft; View { id: lesson; shownAtStart: true } "
                 "TutorialFader { dialog: lesson; opening: Qt.rect(301.3, 611.7, 183.4, 184.9) } } }")
             .arg(GetParam())
             .toStdString());
    Engine::FrameLoop::Step();
    Engine::FrameLoop::Step();
    const QImage picture = Playtest::Screenshot();
    const double scale = GetParam() * picture.width() / 1080;
    // Rounds outwards to whole pixels and adds one more on each side, which leaves out the blended
    // edge. At scale 1.0 in a picture 540 wide, the opening spans 150.65 to 242.35, so columns 149
    // to 243 are skipped.
    const QRect opening =
        QRectF(301.3 * scale, 611.7 * scale, 183.4 * scale, 184.9 * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QColor dim = picture.pixelColor(0, 0);
    // A fader that draws nothing would be perfectly even, so the corner must first prove to be
    // dimmed.
    ASSERT_NE(dim, QColor(Qt::white));
    for (int y = 0; y < picture.height(); ++y)
    {
        for (int x = 0; x < picture.width(); ++x)
        {
            if (!opening.contains(x, y))
                ASSERT_EQ(picture.pixelColor(x, y), dim) << "at " << x << ", " << y;
        }
    }
}

// For a picture 540 pixels wide at scale 1, 1.0019 stands for 541 pixels and 1.8759 for 1013.
INSTANTIATE_TEST_SUITE_P(Scales, TutorialFader, testing::Values(1.0, 1.0019, 1.8759, 0.9383));
