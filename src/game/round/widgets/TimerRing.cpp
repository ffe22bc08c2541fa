/*
 * Draws the ring as an arc on a transparent image, sized to the pixels it is asked for.
 */
#include "game/round/widgets/TimerRing.h"

#include "engine/ui/Images.h"

#include <QPainter>

#include <algorithm>

namespace App
{

QImage TimerRing::Render(QSize pixels, const QRectF& bounds) const
{
    // Qt measures arcs in sixteenths of a degree, anticlockwise from the right.
    constexpr int TOP = 90 * 16;
    constexpr int FULL_TURN = 360 * 16;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QImage canvas = Engine::Images::Canvas(image);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the thickness from the item's width to that of the bounds.
    const double stroke = mThickness * bounds.width() / width();
    painter.setPen(QPen(mColor, stroke, Qt::SolidLine, Qt::RoundCap));
    // The pen straddles its path, so half a stroke is taken off each side to keep the ring inside.
    const QRectF circle = bounds - QMarginsF(stroke, stroke, stroke, stroke) / 2;
    // A negative span runs clockwise: 0.25 gives -1440, a quarter turn.
    painter.drawArc(circle, TOP, -qRound(std::clamp(mFraction, 0.0, 1.0) * FULL_TURN));
    return image;
}

}

#include "moc_TimerRing.cpp"
