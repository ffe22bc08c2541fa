/*
 * Paints a slab from back to front: outline, lower edge, bright rim, face and gloss, each a
 * rounded rectangle over the last. All measures are in the item's own units, and the painter's
 * scale turns them into pixels. `CacheKey` must name whatever `Render` draws from, or slabs that
 * look different would get the same key.
 */
#include "game/theme/Slab.h"

#include "engine/ui/Images.h"
#include "game/theme/Shades.h"

#include <QLinearGradient>
#include <QPainter>

#include <fmt/format.h>

#include <algorithm>

namespace App
{
namespace
{

constexpr double RIM_LIGHT = 4;

void FillRounded(QPainter& painter, const QRectF& area, double radius, const QBrush& brush)
{
    // An infinite radius becomes half the shorter side here, and one made negative by the insets
    // becomes 0.
    radius = std::max(0.0, std::min({radius, area.width() / 2, area.height() / 2}));
    painter.setBrush(brush);
    painter.drawRoundedRect(area, radius, radius);
}

QLinearGradient Downwards(const QGradientStops& stops)
{
    // In object mode 0 and 1 are the top and bottom of the shape being filled, so the same stops
    // fit a slab of any height.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops(stops);
    return gradient;
}

QColor White(float alpha)
{
    return QColor::fromRgbF(1, 1, 1, alpha);
}

}

std::string Slab::CacheKey(QSize pixels, const QRectF& /*bounds*/) const
{
    return fmt::format("slab {} {} {} {} {} {} {} {} {} {}", pixels.width(), pixels.height(), width(), height(),
                       mColor.rgba(), mRadius, mDepth, mOutline, mRelief, mGloss);
}

QImage Slab::Render(QSize pixels, const QRectF& bounds) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QImage canvas = Engine::Images::Canvas(image);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(bounds.width() / width(), bounds.height() / height());

    // The body's layers replace one another, so that a translucent colour stays translucent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Taking the outline off the radius keeps the corners concentric: 20 with an outline of 4
    // leaves 16. An infinite radius stays infinite until `FillRounded` limits it.
    const double radius = mRadius - mOutline;
    const QRectF body = boundingRect().adjusted(mOutline, mOutline, -mOutline, -mOutline);
    const QRectF face = body.adjusted(0, 0, 0, -mDepth);
    if (mOutline > 0)
        FillRounded(painter, boundingRect(), mRadius, Shaded(mColor, 0.55f));
    if (mDepth > 0)
        FillRounded(painter, body, radius, Shaded(mColor, 0.3f));
    FillRounded(painter, face, radius,
                Downwards({{0, Lit(mColor, 0.7f * mRelief)}, {1, Lit(mColor, 0.15f * mRelief)}}));
    // Leaves the lighter fill beneath visible as a rim, 4 wide at the top and 2 on the other
    // sides. A negative relief swaps `Lit` and `Shaded`, which darkens the top and lightens the
    // bottom.
    FillRounded(painter, face.adjusted(RIM_LIGHT / 2, RIM_LIGHT, -RIM_LIGHT / 2, -RIM_LIGHT / 2),
                radius - RIM_LIGHT / 2,
                Downwards({{0, Lit(mColor, 0.25f * mRelief)}, {0.5, mColor}, {1, Shaded(mColor, 0.1f * mRelief)}}));

    if (mGloss > 0)
    {
        // Painting atop keeps the alpha already there, so the gloss cannot make a translucent slab
        // more opaque.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // The radius may be infinite, so it is limited before it is used as a length. A face of
        // 100 by 40 then has a corner of 20 and a shine 85.6 wide.
        const double corner = std::min({radius, face.width() / 2, face.height() / 2});
        const QRectF shine(face.left() + corner * 0.36, face.top() + face.height() * 0.08, face.width() - corner * 0.72,
                           face.height() * 0.42);
        FillRounded(painter, shine, corner * 0.75, Downwards({{0, White(0.45f * mGloss)}, {1, White(0.06f * mGloss)}}));
    }
    painter.end();
    return image;
}

}
