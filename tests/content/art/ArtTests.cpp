#include "engine/storage/Folders.h"
#include "support/SceneTest.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <span>

namespace
{

using Art = Testing::SceneTest;

TEST_F(Art, EveryDrawingRendersWholeInQt)
{
    // Qt passes over these in silence, and text would depend on the machine's fonts.
    const QRegularExpression unsupported("<(filter|mask|clipPath|pattern|symbol|text)\\b");
    const QRegularExpression reference("(?:url\\(|href=\")#([\\w-]+)");

    const auto folder = QString::fromStdString(Engine::Folders::Packaged() / "art");
    QDirIterator drawings(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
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
        const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
        EXPECT_GT(std::ranges::count_if(pixels, [](QRgb pixel) { return qAlpha(pixel) > 0; }), std::ssize(pixels) / 20);
    }
}

}
