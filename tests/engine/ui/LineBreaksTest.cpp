/*
 * Checks that KeepTogether puts joining characters where a line must not break, and that AsRead
 * takes them out again. One case compares the joined text itself. The other lays text out with Qt
 * at many widths and looks at how the resulting lines begin, which shows that the joiners really
 * steer the wrapping.
 */
#include "engine/ui/LineBreaks.h"

#include "playtest/hands/Headless.h"

#include <QFont>
#include <QTextLayout>

#include <gmock/gmock.h>

using namespace Engine;

namespace
{

// NBSP stands in for a space that must not break, while WJ has no width and goes between
// characters that had no space, so AsRead has to turn the one back into a space and drop the
// other.
const QString NBSP = QString(QChar(0x00A0));
const QString WJ = QString(QChar(0x2060));

/// The lines into which the text wraps at a width, as Label and Title wrap.
QStringList LinesAt(const QString& text, const QFont& font, double width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        // The width decides where this line ends, and so where the next createLine begins; it has
        // to be set before the loop goes on.
        line.setLineWidth(width);
        lines << AsRead(text.mid(line.textStart(), line.textLength())).trimmed();
    }
    layout.endLayout();
    return lines;
}

/// The same at every width from a few letters to the whole text.
std::vector<QStringList> WrappingsOf(const QString& text, const QString& family)
{
    QFont font(family);
    font.setPixelSize(46);
    std::vector<QStringList> wrappings;
    // In steps of 7 pixels: a text of 10 characters is wrapped at 100, 107 and so on up to 457,
    // below its bound of 460.
    for (double width = 100; width < 46 * text.size(); width += 7)
        wrappings.push_back(LinesAt(KeepTogether(text), font, width));
    return wrappings;
}

class LineBreaks : public testing::Test
{
    Playtest::Headless headless;
};

TEST_F(LineBreaks, NumbersAndSignsKeepToTheirWords)
{
    struct Case
    {
        QString text;
        QString kept;
    };
    // A number joins the word before it, or the word after it when it opens the text or a line. In
    // "Bilder: 5 von 9" the space after 5 stays an ordinary one, so a line may still break there.
    // The French signs join the word they belong to: « the next one, ! and : and » the one before.
    for (const auto& [text, kept] : std::vector<Case>{
             {"Bilder: 5 von 9", "Bilder:" + NBSP + "5 von" + NBSP + "9"},
             {"9 pictures left", "9" + NBSP + "pictures left"},
             {"Spin!\n2 more", "Spin!\n2" + NBSP + "more"},
             {"Reach level 12 to open it", "Reach level" + NBSP + "12 to open it"},
             {"Price: $2.49", "Price:" + NBSP + "$2.49"},
             {"Superbe ! Réunis ici : 5 sur 9",
              "Superbe" + NBSP + "! Réunis ici" + NBSP + ":" + NBSP + "5 sur" + NBSP + "9"},
             {"Promo -60 %", "Promo" + NBSP + "-60" + NBSP + "%"},
             {"dans « Pays du Soleil »", "dans «" + NBSP + "Pays du Soleil" + NBSP + "»"},
             {"Play", "Play"},
             {"", ""},
         })
    {
        EXPECT_EQ(KeepTogether(text), kept) << text.toStdString();
        EXPECT_EQ(AsRead(KeepTogether(text)), text);
    }

    // Where Chinese words begin is the dictionary's business; a number and the count word after it stay together.
    const QString chinese = KeepTogether("升到 5 级即可。已收集图画：5/9");
    EXPECT_THAT(chinese.toStdString(), testing::HasSubstr((NBSP + "5" + NBSP + "级").toStdString()));
    EXPECT_THAT(chinese.toStdString(), testing::HasSubstr(("：" + WJ + "5" + WJ + "/" + WJ + "9").toStdString()));
    EXPECT_EQ(AsRead(chinese), "升到 5 级即可。已收集图画：5/9");
    // A word that the dictionary does not know comes as single characters.
    EXPECT_THAT(KeepTogether("特惠 -60%").toStdString(), testing::StartsWith(("特" + WJ + "惠").toStdString()));
}

TEST_F(LineBreaks, WrappingSplitsNoChineseWordAndLeavesNoNumberAlone)
{
    for (const QString& text : {QString("欢迎来到我的花园！我来报号，你来标记。五个连成一线就是宾果！"),
                                QString("歡迎來到我的花園！我來叫號，你來標記。五個連成一線就是賓果！")})
    {
        for (const QStringList& lines : WrappingsOf(text, "WenQuanYi Micro Hei"))
        {
            // In both texts this character occurs once, as the second half of the word for "mark",
            // so a line that starts with it has split that word.
            for (const QString& line : lines)
                EXPECT_FALSE(line.startsWith("记") || line.startsWith("記")) << lines.join(" | ").toStdString();
        }
    }

    for (const QStringList& lines : WrappingsOf("Wunderschön! Hier gesammelte Bilder: 5 von 9", "Quicksand"))
    {
        // Both 5 and 9 are joined to the word before them, so a line starting with a digit would
        // mean that a joiner gave way.
        for (const QString& line : lines)
            EXPECT_FALSE(line.front().isDigit()) << lines.join(" | ").toStdString();
    }
}

}
