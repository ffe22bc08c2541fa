// The layers of air, light and weather.

#include "Canvas.h"

#include <QPainterPath>

#include <array>
#include <cmath>

namespace
{

// An offset from the origin, with angles running clockwise from the right as seen on the screen.
// fromPolar() counts the other way, hence the minus: Towards(90, 10) points 10 pixels down.
QPointF Towards(double degrees, double length)
{
    return QLineF::fromPolar(length, -degrees).p2();
}

}

void Canvas::Sky(const Layer& layer)
{
    // The last colour is the one at the horizon. Land painted later fades into it.
    _haze = layer.Color(layer.Colors().size() - 1);
    _painter.fillRect(_image.rect(), Downwards(0, layer.Number(0), layer.Colors()));
}

void Canvas::Sun(const Layer& layer)
{
    const QPointF centre = layer.Point(0);
    const double radius = layer.Number(2);
    // The halo goes first so that the disc covers its middle.
    Halo(centre, radius * 4.5, Faded(layer.Color(0), 0.8));
    _painter.setBrush(Downwards(centre.y() - radius, centre.y() + radius, {QColor(0xfffef4), layer.Color(0)}));
    _painter.drawEllipse(centre, radius, radius);

    _painter.setBrush(Faded(layer.Color(0).darker(135), 0.3));
    for (int crater = 0; crater < layer.Option("craters"); ++crater)
    {
        const double size = radius * Between(0.09, 0.2);
        // Turning 137 degrees each time spreads the craters without lining them up: 0, 137, 274,
        // then 51. The farthest centre, 0.72, plus the largest size, 0.2, stays within the disc.
        _painter.drawEllipse(centre + Towards(crater * 137, radius * Between(0.3, 0.72)), size, size);
    }
}

void Canvas::Glow(const Layer& layer)
{
    // Screen blending can only lighten what lies below.
    _painter.setCompositionMode(QPainter::CompositionMode_Screen);
    Halo(layer.Point(0), layer.Number(2), layer.Color(0));
}

// Numbers are the source's x and y, the reach, the first and last angle, and the count. From 60 to
// 120 degrees with 6 beams, each gets a step of 10 and fills 35 to 60 percent of it, leaving dark
// gaps.
void Canvas::Beams(const Layer& layer)
{
    const QPointF source = layer.Point(0);
    const double reach = layer.Number(2);
    QRadialGradient light(source, reach);
    light.setStops({{0, layer.Color(0)}, {1, Faded(layer.Color(0), 0)}});
    _painter.setBrush(light);

    const double count = layer.Number(5);
    const double step = (layer.Number(4) - layer.Number(3)) / count;
    for (int beam = 0; beam < count; ++beam)
    {
        const double angle = layer.Number(3) + beam * step;
        // Goes past the reach, where the light has already faded to nothing, so that the straight
        // far edge of a narrow beam doesn't show.
        _painter.drawPolygon(QPolygonF({source, source + Towards(angle, reach * 1.2),
                                        source + Towards(angle + step * Between(0.35, 0.6), reach * 1.2)}));
    }
}

void Canvas::Rainbow(const Layer& layer)
{
    constexpr std::array<QRgb, 6> BANDS = {0xa070f0, 0x4aa8ff, 0x62dc72, 0xffee58, 0xffa640, 0xff5a64};
    // The bands take up only the outer fifth of the radius: with 400, the bow lies between 320 and
    // 400. The clear stops at both ends repeat the hue of the neighbouring band, so the edges fade
    // without a change of colour.
    QRadialGradient bow(layer.Point(0), layer.Number(2));
    bow.setColorAt(0.8, QColor(160, 112, 240, 0));
    for (std::size_t band = 0; band < BANDS.size(); ++band)
        bow.setColorAt(0.83 + 0.029 * static_cast<double>(band), Faded(BANDS.at(band), 0.8));
    bow.setColorAt(1, QColor(255, 90, 100, 0));
    _painter.fillRect(_image.rect(), bow);
}

void Canvas::Aurora(const Layer& layer)
{
    _painter.setCompositionMode(QPainter::CompositionMode_Screen);
    const double phase = Between(0, 6);
    // Each strip of two pixels has its own top, hem and gradient, which makes the folds. The light
    // is strongest at 0.87 of the way down, near the hem, and is clear at both ends of the strip.
    for (int x = 0; x < WIDTH; x += 2)
    {
        const double hem = layer.Number(0) + 42 * std::sin(x / 125.0 + phase) + 12 * std::sin(x / 43.0);
        const double top = hem - layer.Number(1) * (1 + 0.16 * std::sin(x / 13.0) + 0.12 * std::sin(x / 5.3));
        QLinearGradient curtain(0, top, 0, hem + 14);
        curtain.setStops({{0, Faded(layer.Color(0), 0)},
                          {0.5, Faded(layer.Color(0), 0.4)},
                          {0.87, Faded(layer.Color(1), 0.85)},
                          {1, Faded(layer.Color(1), 0)}});
        _painter.fillRect(QRectF(x, top, 2, hem + 14 - top), curtain);
    }
}

void Canvas::Firework(const Layer& layer)
{
    const QPointF centre = layer.Point(0);
    const double radius = layer.Number(2);
    Halo(centre, radius * 1.5, Faded(layer.Color(0), 0.45));
    for (int spark = 0; spark < 64; ++spark)
    {
        const QPointF flight = Towards(spark * 137.5, radius * Between(0.45, 1));
        // Sparks sink by a tenth of the radius. The trace starts at 0.3 of the flight, leaving the
        // centre open, and its control point lies on the straight path, so it bends down only
        // towards the tip.
        const QPointF tip = centre + flight + QPointF(0, radius * 0.1);
        QPainterPath trace(centre + flight * 0.3);
        trace.quadTo(centre + flight * 0.8, tip);
        _painter.strokePath(trace, QPen(Faded(layer.Color(0), 0.85), 1.6, Qt::SolidLine, Qt::RoundCap));
        _painter.setBrush(layer.Color(0).lighter(160));
        _painter.drawEllipse(tip, 2, 2);
    }
}

void Canvas::Specks(const Layer& layer)
{
    // Numbers are the count, two corners of the area and the largest radius. Colours are taken in
    // turn; with none given, the remainder by 1 leads to Color(0), which throws.
    for (int speck = 0; speck < layer.Number(0); ++speck)
    {
        const QPointF centre = Within({layer.Point(1), layer.Point(3)});
        const double radius = layer.Number(5) * Between(0.35, 1);
        const QColor color = Faded(layer.Color(speck % std::max<qsizetype>(1, layer.Colors().size())), Between(0.6, 1));
        if (layer.Option("glow") != 0)
            Halo(centre, radius * 5, Faded(color, 0.6));
        const bool hollow = layer.Option("hollow") != 0;
        _painter.setPen(hollow ? QPen(color, 1.3) : QPen(Qt::NoPen));
        _painter.setBrush(Faded(color, hollow ? 0.2 : 1));
        _painter.drawEllipse(centre, radius, radius * layer.Option("squash", 1));
    }
}

void Canvas::Rain(const Layer& layer)
{
    _painter.setPen(QPen(layer.Color(0), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int drop = 0; drop < layer.Number(0); ++drop)
    {
        const QPointF top = Within(_image.rect());
        // Straight down is 90 degrees, so 104 slants to the left: a drop of length 20 moves about
        // 5 left and 19 down.
        _painter.drawLine(top, top + Towards(104, Between(10, 26)));
    }
}

void Canvas::Mist(const Layer& layer)
{
    // The same hue at zero opacity, so the band fades out at both levels without shifting in
    // colour.
    const QColor clear = Faded(layer.Color(0), 0);
    _painter.fillRect(_image.rect(), Downwards(layer.Number(0), layer.Number(1), {clear, layer.Color(0), clear}));
}
