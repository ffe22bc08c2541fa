#include "engine/ui/Images.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>
#include <malloc.h>

#include <vector>

namespace
{

constexpr int SIDE = 64;
constexpr int IMAGES = 50;

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

/// A zigzag of many points, whose stroke grows the buffers of the painter's engine.
QPainterPath Zigzag()
{
    QPainterPath path;
    for (int point = 0; point < 1000; ++point)
        path.lineTo(point % SIDE, point % 7 * 9);
    return path;
}

}

// The cache and the screen keep painted images for long, and count only their pixels.
TEST(CanvasTest, AnImagePaintedOnItsCanvasKeepsNoMoreThanItsPixels)
{
    const QPainterPath zigzag = Zigzag();
    std::vector<QImage> kept;
    kept.reserve(IMAGES);
    const std::size_t before = HeapInUse();
    for (int index = 0; index < IMAGES; ++index)
    {
        QImage image(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QImage canvas = Engine::Images::Canvas(image);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(zigzag, QPen(Qt::red, 3));
        painter.end();
        kept.push_back(image);
    }
    const std::size_t pixels = static_cast<std::size_t>(IMAGES) * SIDE * SIDE * 4;
    EXPECT_LT(HeapInUse() - before, 2 * pixels);
    EXPECT_EQ(kept.back().pixel(SIDE / 2, 0), qRgba(255, 0, 0, 255)) << "the stroke is on the image";
}

// Painted on its canvas or on itself, an image comes out the same, at any density; one that shared its pixels before
// keeps them.
TEST(CanvasTest, PaintsWhatTheImageItselfWouldShow)
{
    const QPainterPath zigzag = Zigzag();
    const auto paint = [&](QPaintDevice& device) {
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient shade(0, 0, SIDE, SIDE);
        shade.setStops({{0, Qt::yellow}, {1, QColor(0, 0, 255, 128)}});
        painter.fillRect(QRectF(4.5, 4.5, SIDE / 3.0, SIDE / 3.0), shade);
        painter.strokePath(zigzag, QPen(Qt::red, 1.5));
    };
    for (const double density : {1.0, 2.0})
    {
        QImage direct(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
        direct.setDevicePixelRatio(density);
        direct.fill(Qt::transparent);
        QImage painted = direct;
        const QImage blank = direct;

        paint(direct);
        QImage canvas = Engine::Images::Canvas(painted);
        paint(canvas);
        EXPECT_EQ(painted, direct) << "at a density of " << density;
        EXPECT_NE(painted, blank);
        EXPECT_EQ(blank.pixel(SIDE / 2, 0), qRgba(0, 0, 0, 0)) << "the shared image is left as it was";
    }
}
