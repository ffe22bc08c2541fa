/*
 * Checks the packaged art by drawing it and looking at the pixels. Drawings go through Qt's SVG
 * renderer, pictures of all three formats go through the item that the screens use, and drawings
 * marked as mirrored go through both for comparison. The tests find the files by walking the art
 * folder, so a new picture is checked without a change here. Two measures serve them: the share of
 * pixels that show, and the largest difference in a channel.
 */
#include "PixelPairs.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Art.h"
#include "support/SceneTest.h"

#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <span>

namespace
{

using Art = Testing::SceneTest;

/// The share of an image's pixels that are not wholly transparent.
double Covered(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    // In this format a pixel takes four bytes and rows have no padding, so the image can be read
    // as one run of pixels.
    const std::span all(reinterpret_cast<const QRgb*>(pixels.constBits()), pixels.sizeInBytes() / sizeof(QRgb));
    return static_cast<double>(std::ranges::count_if(all, [](QRgb pixel) { return qAlpha(pixel) > 0; })) / all.size();
}

/// The screens' own item for packaged art, made to draw without a window.
class ShownArt : public Engine::Art
{
public:
    using Art::NaturalSize;
    using Art::Render;
};

TEST_F(Art, EveryDrawingRendersWholeInQt)
{
    // Qt passes over these in silence, and text would depend on the machine's fonts.
    const QRegularExpression unsupported("<(filter|mask|clipPath|pattern|symbol|text)\\b");
    // Finds `url(#a)` and `href="#a"` and captures the `a`, for which the same file must have an
    // element with that id.
    const QRegularExpression reference("(?:url\\(|href=\")#([\\w-]+)");

    const auto folder = QString::fromStdString(Engine::Folders::Packaged() / "art");
    QDirIterator drawings(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    // Without this a wrong or empty folder would pass, as the loop would have nothing to check.
    ASSERT_TRUE(drawings.hasNext());
    while (drawings.hasNext())
    {
        QFile file(drawings.next());
        SCOPED_TRACE(file.fileName().toStdString());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray source = file.readAll();

        EXPECT_FALSE(unsupported.match(source).hasMatch());
        for (const QRegularExpressionMatch& match : reference.globalMatch(source))
            EXPECT_TRUE(source.contains("id=\"" + match.captured(1).toUtf8() + '"')) << match.captured(1).toStdString();

        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(source).render(&painter);
        // The painter has to let go of the image before its pixels are read.
        painter.end();
        // Of the 2304 pixels at least 116 must show, which catches a drawing that loads but comes
        // out blank.
        EXPECT_GT(Covered(image), 0.05);
    }
}

TEST_F(Art, EveryPackagedPictureOpensUnderItsNameAndShows)
{
    const QDir folder(QString::fromStdString(Engine::Folders::Packaged() / "art"));
    QDirIterator pictures(folder.path(), {"*.svg", "*.png", "*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    for (; pictures.hasNext(); ++count)
    {
        const QString file = pictures.next();
        const QString relative = folder.relativeFilePath(file);
        SCOPED_TRACE(relative.toStdString());
        ShownArt art;
        // A picture's name is its path below the art folder without the extension: `a/b.svg` is
        // asked for as `a/b`.
        art.SetName(relative.left(relative.lastIndexOf('.')));

        const QSizeF natural = art.NaturalSize();
        ASSERT_FALSE(natural.isEmpty());
        // A bitmap's natural size must be its size in pixels; a drawing has no such size to
        // compare with.
        if (!file.endsWith(".svg"))
            EXPECT_EQ(natural.toSize(), QImageReader(file).size());

        // Fits the picture into 64 by 64 and keeps its proportions. A very flat one, say 1000 by
        // 5, would round to a height of 0, so each side is held to at least 1.
        const QSize size = natural.scaled(64, 64, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
        const QImage image = art.Render(size, QRectF(QPointF(), size));
        ASSERT_EQ(image.size(), size);
        EXPECT_GT(Covered(image), 0.05);
    }
    // Guards against a walk that finds too little and so checks next to nothing.
    EXPECT_GT(count, 300);
}

/// The largest difference in any channel between two images of one size.
int LargestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    Testing::ForEachPixelPair(one, other, [&](QRgb a, QRgb b) {
        // Channels are compared one by one and not summed: (10, 20, 30) against (12, 20, 29) gives
        // 2.
        largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
    });
    return largest;
}

TEST_F(Art, ADrawingMarkedMirroredPaintsAsItWouldWhole)
{
    // Where each fit puts the picture, even and odd, and where none does.
    const struct
    {
        const char* Layout;
        QSize Size;
        // Worked out from the size: a 131-pixel square covering a height of 77 starts at (77 -
        // 131) / 2 = -27, and a 95-pixel square across a width of 76 starts at -9.5. In the last
        // case the picture's axis, at 38.5, is not the image's, at 65.5.
        QRectF Bounds;
        // Transparent stands for no tint: filling with it changes no pixel.
        QColor Tint = Qt::transparent;
    } cases[] = {
        {"contained", {96, 96}, {0, 0, 96, 96}},
        {"stretched", {131, 77}, {0, 0, 131, 77}},
        {"covering, cut off above and below", {131, 77}, {0, -27, 131, 131}},
        {"covering, cut off at the sides", {76, 95}, {-9.5, 0, 95, 95}},
        {"narrower than the image", {131, 77}, {27, 0, 77, 77}},
        {"tinted", {65, 65}, {0, 0, 65, 65}, QColor(40, 90, 200, 160)},
        {"off the centre", {131, 77}, {0, 0, 77, 77}},
    };

    const auto folder = QString::fromStdString(Engine::Folders::Packaged() / "art");
    QDirIterator drawings(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    int mirrored = 0;
    while (drawings.hasNext())
    {
        const QString file = drawings.next();
        QFile source(file);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        // However the mark is written.
        if (!source.readAll().contains("data-mirrored"))
            continue;
        ++mirrored;
        const QString relative = QDir(folder).relativeFilePath(file);
        ShownArt art;
        art.SetName(relative.left(relative.lastIndexOf('.')));
        for (const auto& paint : cases)
        {
            SCOPED_TRACE(relative.toStdString() + ", " + paint.Layout);
            QImage whole(paint.Size, QImage::Format_ARGB32_Premultiplied);
            whole.fill(Qt::transparent);
            QPainter painter(&whole);
            // The expected image: the whole drawing painted by Qt, with no use made of its
            // symmetry.
            QSvgRenderer(file).render(&painter, paint.Bounds);
            // Lays the tint over what is already painted and keeps the alpha, so the empty
            // surroundings stay empty.
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.fillRect(whole.rect(), paint.Tint);
            painter.end();

            // One item serves all the cases, so the tint is set each time; otherwise the case
            // after "tinted" would inherit its colour.
            art.setProperty("tint", paint.Tint);
            const QImage quick = art.Render(paint.Size, paint.Bounds);
            ASSERT_EQ(quick.size(), paint.Size);
            EXPECT_GT(Covered(quick), 0.05);
            // Painted whole, it is itself only as symmetric as this.
            EXPECT_LE(LargestDifference(quick.convertToFormat(whole.format()), whole), 2);
        }
    }
    // At least one drawing must carry the mark, or nothing has been compared.
    EXPECT_GT(mirrored, 0);
}

}
