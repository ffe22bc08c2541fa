/*
 * Paints a picture layer by layer onto one image, through one painter that stays open on it. Paint
 * picks the method for a layer's kind, reseeds the generator from the layer and keeps its painter
 * settings from the next one. Put, Scatter and Row work out where props go and how tall they are,
 * and Stand draws them; Garland draws its own shapes. Random values come from one shared
 * generator, so the order of calls within a layer decides how it looks.
 */
#include "Canvas.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace
{

// Greys have a hue of -1 and are left alone. The added 360 keeps the remainder from going
// negative: hue 10 turned by -30 gives 340.
void TurnHue(QImage& image, int degrees)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor old = image.pixelColor(x, y); old.hue() >= 0)
                image.setPixelColor(
                    x, y,
                    QColor::fromHsv((old.hue() + degrees + 360) % 360, old.saturation(), old.value(), old.alpha()));
}

}

Canvas::Canvas(Props& props) : _props(props), _image(WIDTH, HEIGHT, QImage::Format_RGB32)
{
    _image.fill(Qt::white);
    _painter.begin(&_image);
    _painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    _painter.setPen(Qt::NoPen);
}

void Canvas::Paint(const Layer& layer)
{
    static const std::map<QString, void (Canvas::*)(const Layer&)> KINDS = {
        {"sky", &Canvas::Sky},
        {"sun", &Canvas::Sun},
        {"glow", &Canvas::Glow},
        {"beams", &Canvas::Beams},
        {"rainbow", &Canvas::Rainbow},
        {"aurora", &Canvas::Aurora},
        {"firework", &Canvas::Firework},
        {"specks", &Canvas::Specks},
        {"rain", &Canvas::Rain},
        {"mist", &Canvas::Mist},
        {"mountains", &Canvas::Mountains},
        {"hill", &Canvas::Hill},
        {"field", &Canvas::Field},
        {"patch", &Canvas::Patch},
        {"crag", &Canvas::Crag},
        {"trail", &Canvas::Trail},
        {"water", &Canvas::Water},
        {"trunks", &Canvas::Trunks},
        {"put", &Canvas::Put},
        {"waterfall", &Canvas::Waterfall},
        {"scatter", &Canvas::Scatter},
        {"row", &Canvas::Row},
        {"garland", &Canvas::Garland},
    };
    const auto kind = KINDS.find(layer.Kind());
    if (kind == KINDS.end())
        throw std::runtime_error("unknown kind of layer");

    // A layer's luck depends on its own numbers alone, so editing one line leaves the others as they were.
    std::vector<int> seeds(layer.Numbers().begin(), layer.Numbers().end());
    // Another seed rearranges a layer without a change to its numbers.
    seeds.push_back(static_cast<int>(layer.Option("seed")));
    std::seed_seq seed(seeds.begin(), seeds.end());
    _random.seed(seed);

    _painter.save();
    _painter.setOpacity(layer.Option("opacity", 1));
    (this->*kind->second)(layer);
    _painter.restore();
}

void Canvas::Put(const Layer& layer)
{
    Stand(layer, layer.Names().value(0, "?"), layer.Point(0), layer.Number(2), layer.Option("flip") != 0);
}

// The numbers are the count, the top left and bottom right corners, then the heights at the top
// and at the bottom of the area.
void Canvas::Scatter(const Layer& layer)
{
    const QRectF area(layer.Point(1), layer.Point(3));
    const int count = static_cast<int>(layer.Number(0));
    // Each has a column of its own, which spreads them more evenly than chance would.
    std::vector<QPointF> feet;
    for (int i = 0; i < count; ++i)
        feet.push_back(
            Within({area.left() + area.width() * i / count, area.top(), area.width() / count, area.height()}));
    // Painted from top to bottom, so that nearer props overlap those behind them.
    std::ranges::stable_sort(feet, {}, &QPointF::y);

    for (std::size_t i = 0; i < feet.size(); ++i)
    {
        // This is 0 at the top edge and 1 at the bottom: heights of 40 and 100 give 70 halfway,
        // which chance then turns into 59.5 to 80.5.
        const double nearness = (feet[i].y() - area.top()) / area.height();
        const double height = std::lerp(layer.Number(5), layer.Number(6), nearness) * Between(0.85, 1.15);
        Stand(layer, layer.Names().value(qsizetype(i) % std::max<qsizetype>(1, layer.Names().size()), "?"), feet[i],
              height, _random() % 2 == 0);
    }
}

void Canvas::Row(const Layer& layer)
{
    const int count = static_cast<int>(layer.Number(0));
    for (int i = 0; i < count; ++i)
    {
        // The first stands at 0 and the last at 1. A divisor of at least 1 keeps a single prop at
        // the start.
        const double along = i / std::max(1.0, count - 1.0);
        Stand(layer, layer.Names().value(i % std::max<qsizetype>(1, layer.Names().size()), "?"),
              QLineF(layer.Point(1), layer.Point(3)).pointAt(along), std::lerp(layer.Number(5), layer.Number(6), along),
              layer.Option("flip") != 0);
    }
}

void Canvas::Garland(const Layer& layer)
{
    const QLineF span(layer.Point(0), layer.Point(2));
    QPainterPath cord(span.p1());
    // The curve passes halfway between the chord and its control point, hence the doubling: a sag
    // of 30 puts that point 60 below the middle.
    cord.quadTo(span.center() + QPointF(0, 2 * layer.Number(4)), span.p2());
    _painter.strokePath(cord, QPen(QColor(0x5a4636), 1.5));

    const int count = static_cast<int>(cord.length() / 32);
    for (int i = 0; i < count; ++i)
    {
        const QColor color = layer.Color(i % std::max<qsizetype>(1, layer.Colors().size()));
        // A tenth of each share stays free at either end, so neighbours do not touch.
        const QPointF left = cord.pointAtPercent((i + 0.1) / count);
        const QPointF right = cord.pointAtPercent((i + 0.9) / count);
        const QPointF middle = (left + right) / 2;
        if (layer.Option("lights") != 0)
        {
            Halo(middle + QPointF(0, 5), 20, Faded(color, 0.7));
            _painter.setBrush(color.lighter(130));
            _painter.drawEllipse(middle + QPointF(0, 5), 4, 5.5);
        }
        else
        {
            _painter.setBrush(Downwards(middle.y(), middle.y() + 30, {color, color.darker(120)}));
            _painter.drawPolygon(QPolygonF({left, right, middle + QPointF(0, 30)}));
        }
    }
}

void Canvas::Stand(const Layer& layer, const QString& name, QPointF foot, double height, bool flipped)
{
    // The mirrored image is a value of its own, so the hue and haze below do not reach anything
    // that _props may hold.
    QImage image = _props.Get(name, qRound(height)).mirrored(flipped, false);
    if (const double hue = layer.Option("hue"); hue != 0)
        TurnHue(image, static_cast<int>(hue));
    if (const double haze = layer.Option("haze"); haze > 0)
    {
        QPainter veil(&image);
        // SourceAtop tints only where the prop is, so its transparent surroundings stay clear.
        veil.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        veil.fillRect(image.rect(), Faded(layer.Colors().value(0, _haze), haze));
    }

    _painter.save();
    _painter.translate(foot.toPoint());
    if (layer.Option("shadow") != 0)
    {
        _painter.save();
        // Flattens the halo to a fifth of its height. This is undone before the turn, so the
        // shadow stays level under a tilted prop.
        _painter.scale(1, 0.2);
        Halo({0, -8}, image.width() * 0.65, QColor(20, 30, 50, 150));
        _painter.restore();
    }
    // The origin is the foot, so the prop turns about it. A number is drawn even when tumble is 0,
    // so setting tumble does not shift the random values that follow.
    _painter.rotate(layer.Option("turn") + layer.Option("tumble") * Between(-1, 1));
    _painter.drawImage(-image.width() / 2, -image.height(), image);
    _painter.restore();
}

// The standard's distributions differ between libraries; its generator does not.
double Canvas::Between(double low, double high)
{
    return std::lerp(low, high, static_cast<double>(_random()) / std::mt19937::max());
}

QPointF Canvas::Within(const QRectF& area)
{
    const double x = Between(area.left(), area.right());
    return {x, Between(area.top(), area.bottom())};
}

void Canvas::Halo(QPointF centre, double radius, QColor color)
{
    QRadialGradient light(centre, radius);
    light.setStops({{0, color}, {0.45, Faded(color, 0.45)}, {1, Faded(color, 0)}});
    _painter.setBrush(light);
    _painter.drawEllipse(centre, radius, radius);
}

QColor Canvas::Faded(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QLinearGradient Canvas::Downwards(double top, double bottom, const QList<QColor>& colors)
{
    QLinearGradient gradient(0, top, 0, bottom);
    // Three colours land at 0, 0.5 and 1. A divisor of at least 1 lets a single colour work.
    for (int i = 0; i < colors.size(); ++i)
        gradient.setColorAt(i / std::max(1.0, static_cast<double>(colors.size()) - 1), colors[i]);
    return gradient;
}
