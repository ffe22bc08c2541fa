/*
 * Checks that translated texts, vector art and decoded images show as they should. The fixture
 * makes a temporary folder the packaged one; a case writes its language files or drawings there,
 * loads QML, and compares the visible texts or the pixels of a screenshot. Language files must be
 * in place before the translations that read them are installed. Screenshots have half the stage's
 * units, so 200 units cover 100 pixels.
 */
#include "engine/core/platform/Platform.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Images.h"
#include "engine/ui/PackagedTranslations.h"
#include "engine/ui/Picture.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QProcess>

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace
{

class Content : public Testing::SceneTest
{
protected:
    // The folder is a member, so it exists before this body runs.
    Content() { Folders::SetPackaged(packaged.Path()); }

    void AddLanguage(const std::string& name, const std::string& entries)
    {
        const std::string file = packaged / "text" / name;
        // The entry with the empty msgid is the header; it declares UTF-8, which the accented and
        // Chinese texts need.
        ASSERT_TRUE(WriteFileWhole(file + ".po",
                                   "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n" + entries));
        const auto path = QString::fromStdString(file);
        // Compiles the .po file into the .qm file that Qt loads; a failure to start the tool also
        // gives a result other than 0.
        ASSERT_EQ(QProcess::execute("/usr/lib/qt6/bin/lconvert", {path + ".po", "-o", path + ".qm"}), 0);
    }

    Testing::TempFolder packaged;
};

TEST_F(Content, TextsFollowTheLanguageWhichIsRemembered)
{
    AddLanguage("en", "msgid \"LEVEL\"\nmsgstr \"Level {0} of {1}\"\nmsgid \"OK\"\nmsgstr \"Fine\"\n");
    AddLanguage("pt_BR", "msgid \"LEVEL\"\nmsgstr \"Nível {0} de {1}\"\n");
    // There is no Japanese file, so the texts start in English.
    Platform::Install(std::make_shared<PackagedTranslations>(QLocale(QLocale::Japanese)));
    Load(R"(Column {
        TextBase { term: "LEVEL"; args: [3, 60] }
        Text { text: Tr.text("LEVEL", 1.5, "x") }
        TextBase { term: "OK" }
        TextBase { term: "UNKNOWN" } })");
    EXPECT_THAT(Playtest::VisibleTexts(), ElementsAre("Level 3 of 60", "Level 1.5 of x", "Fine", "UNKNOWN"));

    Platform::Translations().SetLanguage("pt-BR");
    // A name that is a path is refused, even though it leads to an existing file, and the language
    // stays as it was.
    Platform::Translations().SetLanguage("../text/en");
    // Portuguese has no "OK", so the English text stands in; a term that neither language knows
    // shows as itself.
    EXPECT_THAT(Playtest::VisibleTexts(), ElementsAre("Nível 3 de 60", "Nível 1.5 de x", "Fine", "UNKNOWN"));
    // A new object on an English device still starts in Portuguese, so the choice is kept outside
    // the object.
    EXPECT_EQ(PackagedTranslations(QLocale(QLocale::English)).Language(), "pt-BR");
}

// What keeps a Chinese word in one piece must not fall between the braces of a placeholder.
TEST_F(Content, AChineseTextIsFilledInBeforeItsWordsAreKeptTogether)
{
    AddLanguage("zh_CN", "msgid \"LEVEL\"\nmsgstr \"你已升到{0}级，还差{1}积分\"\n");
    Platform::Install(std::make_shared<PackagedTranslations>(QLocale(QLocale::Chinese, QLocale::China)));
    QQuickItem* label = Load(R"(TextBase { term: "LEVEL"; args: [12, 5] })");

    // The visible text comes without the marks that bind the words; the label's own property still
    // holds them.
    EXPECT_THAT(Playtest::VisibleTexts(), ElementsAre("你已升到12级，还差5积分"));
    EXPECT_NE(label->property("text").toString(), "你已升到12级，还差5积分") << "the number is bound to its word";
}

TEST_F(Content, ArtIsSharpAtTheSizeShownAndAMissingOneIsReported)
{
    ASSERT_TRUE(WriteFileWhole(packaged / "art/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1">
        <rect width="1" height="1" fill="red"/><rect x="1" width="1" height="1" fill="blue"/></svg>)"));
    Load(R"(Item { width: 1080; height: 1920
        ScaledArea { factor: 2; Art { name: "flag"; width: 400; height: 400 } }
        Art { name: "missing" } })");

    // 400 units at a factor of 2 are 400 pixels here. The 2:1 drawing fills 400 by 200 of them, in
    // rows 100 to 299, and turns from red to blue at column 200.
    const QImage shot = Playtest::Screenshot();
    EXPECT_EQ(shot.pixelColor(199, 200), Qt::red);
    EXPECT_EQ(shot.pixelColor(200, 200), Qt::blue);
    EXPECT_EQ(shot.pixelColor(199, 99), Qt::white) << "its proportions are kept";
    // The missing drawing is reported once.
    expectedExceptions = 1;
}

TEST_F(Content, OneDrawingShowsAtManySizesOnOneScreen)
{
    ASSERT_TRUE(
        WriteFileWhole(packaged / "art/halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
        <rect width="2" height="1" fill="red"/><rect y="1" width="2" height="1" fill="blue"/></svg>)"));
    Load(R"(Row { Repeater { model: [100, 200, 300, 400]
        Art { name: "halves"; width: modelData; height: modelData } } })");

    const QImage shot = Playtest::Screenshot();
    // The stage shows 100 units in 50 pixels.
    for (int left = 0, side = 50; side <= 200; left += side, side += 50)
    {
        // Samples the middle of each half: the side of 100 starts at 50, and is read at (100, 25)
        // and (100, 75).
        EXPECT_EQ(shot.pixelColor(left + side / 2, side / 4), Qt::red) << side;
        EXPECT_EQ(shot.pixelColor(left + side / 2, side * 3 / 4), Qt::blue) << side;
    }
}

TEST_F(Content, WholeImagesDecodeAndShowButDamagedOnesDoNot)
{
    QImage green(64, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    QBuffer jpeg;
    ASSERT_TRUE(green.save(&jpeg, "jpeg"));
    for (const Bytes& file : {Images::EncodePng(green), ToBytes(jpeg.data().toStdString())})
    {
        EXPECT_EQ(Images::Decode(file).value().size(), green.size());
        // Covering 16 by 8 needs the larger of 16/64 and 8/40, so 64 by 40 shrinks by a quarter to
        // 16 by 10.
        EXPECT_EQ(Images::Decode(file, {16, 8}).value().size(), QSize(16, 10)) << "it covers, in its proportions";
        EXPECT_EQ(Images::Decode(file, {100, 20}).value().size(), green.size()) << "it is never enlarged";
        // A file short of its last 20 bytes gives nothing, not a partly filled image.
        EXPECT_FALSE(Images::Decode(ByteView(file).first(file.size() - 20)));
    }
    EXPECT_FALSE(Images::Decode(AsBytes("<svg/>")));
    // One side over the limit is enough to be refused, however few pixels there are.
    EXPECT_FALSE(Images::Decode(Images::EncodePng(Images::Resize(green, {Images::MAX_SIDE + 1, 1}))));

    Load<Picture>("Picture { width: 200; height: 200; fit: Picture.Cover }")->SetImage(green);
    // The last pixel of the 100 by 100 square is green, so the wider image covers it to the
    // corner.
    EXPECT_EQ(Playtest::Screenshot().pixelColor(99, 99), Qt::green);
}

}
