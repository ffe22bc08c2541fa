// The layers of ground and water.

#include "Canvas.h"

#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace
{

// Reads all the layer's numbers as x, y pairs. An odd count ends in a call to Point() that lacks
// its y, which throws.
QPolygonF Corners(const Layer& layer)
{
    QPolygonF corners;
    for (qsizetype i = 0; i < layer.Numbers().size(); i += 2)
        corners.append(layer.Point(i));
    return corners;
}

/// A closed curve that cuts the corners of a polygon.
QPainterPath Rounded(const QPolygonF& corners)
{
    // This check has to come first, since last() and first() need a list that isn't empty.
    if (corners.size() < 3)
        throw std::runtime_error("too few corners");
    // Starts halfway along the closing edge. Each corner is then only a control point between two
    // edge midpoints, so the curve touches the edges but not the corners. For the square (0,0),
    // (10,0), (10,10), (0,10) it starts at (0,5) and bends round (0,0) to (5,0); the modulo brings
    // the last piece back to (0,5).
    QPainterPath curve((corners.last() + corners.first()) / 2);
    for (qsizetype i = 0; i < corners.size(); ++i)
        curve.quadTo(corners[i], (corners[i] + corners[(i + 1) % corners.size()]) / 2);
    return curve;
}

}

// Number 0 is the y of the foot line, and each pair after it is a peak. Peaks are painted in the
// order given, so later ones cover earlier ones. Slopes, jitter and snow are fractions of a peak's
// height, which keeps the shape the same at any size.
void Canvas::Mountains(const Layer& layer)
{
    const double base = layer.Number(0);
    const QColor rock = layer.Color(0);
    for (qsizetype i = 1; i < layer.Numbers().size(); i += 2)
    {
        const QPointF peak = layer.Point(i);
        const double height = base - peak.y();
        // A jagged way down from the peak, drifting sideways by `lean` for each step down.
        const auto ridge = [&](double lean) {
            QPolygonF points{peak};
            // Seven steps of a sixth carry the ridge below the base. With the base at 300 and the
            // peak at 180, the height is 120 and the last point lies near y 320.
            for (int step = 1; step <= 7; ++step)
                points.append(peak + QPointF(lean * step / 6 + Between(-0.07, 0.07), step / 6.0) * height);
            return points;
        };
        const auto between = [](QPolygonF left, const QPolygonF& right) {
            // Turned round, the left ridge climbs from its foot to the peak, where the right one
            // takes over going down, so the outline doesn't cross itself.
            std::reverse(left.begin(), left.end());
            QPainterPath face;
            face.addPolygon(left + right);
            return face;
        };
        // Kept because the shade below needs the very same right edge; another call would give
        // other random jags.
        const QPolygonF right = ridge(1.15);
        const QPainterPath body = between(ridge(-1.15), right);
        // Fades towards `_haze`, which Sky() sets, so the sky has to be painted before the
        // mountains to have an effect here.
        _painter.fillPath(body, Downwards(peak.y(), base + height * 0.5, {rock, rock.lighter(112), _haze}));

        // `snow` is the depth of the snow line as a fraction of the height: 0.3 on a height of 120
        // puts it 36 pixels below the peak.
        if (const double snow = layer.Option("snow"); snow > 0)
        {
            QPolygonF cap{peak + QPointF(height, -9), peak + QPointF(-height, -9)};
            // Odd teeth hang below the snow line and even ones stay above it. An odd negative
            // tooth gives a remainder of -1, which also counts as true.
            for (int tooth = -9; tooth <= 9; ++tooth)
                cap.append(peak + QPointF(tooth * 0.09, snow + (tooth % 2 ? 1 : -1) * Between(0.01, 0.07)) * height);
            QPainterPath snowfield;
            snowfield.addPolygon(cap);
            // The cap is wider than the mountain near the peak, so the intersection trims it to
            // the jagged outline.
            _painter.fillPath(body.intersected(snowfield), layer.Colors().value(1, Qt::white));
        }
        const QColor shade = Faded(rock.darker(170), 0.33);
        // Darkens the part between a nearly upright ridge and the right outline, as if the light
        // came from the left.
        _painter.fillPath(between(ridge(0.15), right), Downwards(peak.y(), base, {shade, shade, Faded(shade, 0.1)}));
    }
}

void Canvas::Hill(const Layer& layer)
{
    const double level = layer.Number(0);
    const double swell = layer.Number(1);
    const double phase = Between(0, 6.3);
    const double length = Between(95, 150);
    QPainterPath crest;
    for (int x = -8; x <= WIDTH + 8; x += 4)
    {
        // `slope` is the drop from the left edge to the right one. With 40, the crest is 20 pixels
        // higher at x 0 and 20 lower at x 800.
        const double y = level + swell * (std::sin(x / length + phase) + 0.25 * std::sin(x / 53.0 + 2 * phase)) +
                         layer.Option("slope") * (x - WIDTH / 2.0) / WIDTH;
        // Only the first x, -8, is below -4, so the path is started exactly once.
        x < -4 ? crest.moveTo(x, y) : crest.lineTo(x, y);
    }
    QPainterPath ground = crest;
    ground.lineTo(WIDTH + 8, HEIGHT + 300);
    ground.lineTo(-8, HEIGHT + 300);
    if (const double foam = layer.Option("foam"); foam > 0)
    {
        // Both strokes are centred on the crest and go before the ground, whose fill then covers
        // their lower halves. A foam of 4 leaves about 2 pixels of white showing under 5 of pale
        // spray.
        _painter.strokePath(crest, QPen(QColor(255, 255, 255, 80), foam * 2.6));
        _painter.strokePath(crest, QPen(Qt::white, foam));
    }
    _painter.fillPath(ground, Downwards(level - swell, std::min<double>(HEIGHT, level + 190), layer.Colors()));
    _painter.strokePath(crest, QPen(Faded(layer.Color(0).lighter(118), 0.7), 2));
}

void Canvas::Field(const Layer& layer)
{
    const double top = layer.Number(0);
    // The vanishing point lies above the field's top edge, so nearness starts above zero there and
    // reaches 1 at the bottom. With the top at 300 it runs from 36/236, about 0.15, to 1.
    const QPointF vanishing(layer.Number(1), top - 36);
    const double spacing = layer.Number(2);
    _painter.fillRect(QRectF(0, top, WIDTH, HEIGHT),
                      Downwards(top, HEIGHT, {layer.Color(0).lighter(130), layer.Color(0)}));

    // At least 1, to keep the remainder below from dividing by zero. A layer with only a ground
    // colour then fails in Color(1) with a clear message.
    const qsizetype blooms = std::max<qsizetype>(1, layer.Colors().size() - 1);
    // Lines of dabs lie 0.6 pixels apart at the far end and spread as they come nearer: 110 pixels
    // down, the step is 2.6.
    for (double y = top; y < HEIGHT + 12; y += 0.6 + (y - top) / 55)
    {
        const double nearness = (y - vanishing.y()) / (HEIGHT - vanishing.y());
        for (int row = -40; row <= 40; ++row)
            for (int dab = 0; dab < 7; ++dab)
            {
                const double across = Between(-0.33, 0.33);
                const QPointF centre(vanishing.x() + (row + across) * spacing * nearness,
                                     y + Between(-4, 4) * nearness);
                if (centre.x() < -10 || centre.x() > WIDTH + 10)
                    continue;
                const QColor bloom = layer.Color(1 + (row + 40) % blooms);
                // Dabs on the left of a row come out lighter than those on the right, which makes
                // the row look round. Factors below 100 darken.
                _painter.setBrush(bloom.lighter(static_cast<int>(Between(88, 122) - across * 50)));
                _painter.drawEllipse(centre, 0.6 + 4.5 * nearness, (0.6 + 4.5 * nearness) * layer.Option("tall", 1.3));
            }
    }
}

void Canvas::Patch(const Layer& layer)
{
    const QPainterPath patch = Rounded(Corners(layer));
    // The fill hides the inner half of this stroke, so twice the width leaves `rim` pixels
    // showing. Color 2 is needed only with a rim.
    if (const double rim = layer.Option("rim"); rim > 0)
        _painter.strokePath(patch, QPen(layer.Color(2), rim * 2));
    const QRectF bounds = patch.boundingRect();
    _painter.fillPath(patch, Downwards(bounds.top(), bounds.bottom(), {layer.Color(0), layer.Color(1)}));
}

void Canvas::Crag(const Layer& layer)
{
    QPainterPath face;
    face.addPolygon(Corners(layer));
    // addPolygon() leaves the outline open; without this the stroke would lack its last edge.
    face.closeSubpath();
    const QRectF bounds = face.boundingRect();
    _painter.fillPath(face, Downwards(bounds.top(), bounds.bottom(), {layer.Color(0), layer.Color(1)}));
    _painter.strokePath(face, QPen(layer.Color(1).darker(125), 2));

    // Set after the outline is stroked, or the clip would cut off its outer half.
    _painter.setClipPath(face);
    // About one facet for each 650 square pixels of the bounds: 130 by 100 gives 20. They
    // alternate between dark and light.
    for (int facet = 0; facet < bounds.width() * bounds.height() / 650; ++facet)
    {
        const QPointF corner = Within(bounds) - QPointF(15, 25);
        const double width = Between(14, 42);
        const double height = Between(22, 64);
        _painter.setBrush(facet % 2 ? QColor(255, 255, 255, 26) : Faded(layer.Color(1).darker(150), 0.16));
        _painter.drawPolygon(
            QPolygonF({corner, corner + QPointF(width, -5), corner + QPointF(width * 0.85, height * 0.8),
                       corner + QPointF(width * 0.2, height)}));
    }
}

void Canvas::Trail(const Layer& layer)
{
    QPolygonF banks;
    // Numbers come in threes: x, y and width. Left banks go in front and right banks behind, so
    // the polygon runs up one side and down the other. (100,300,20) and (120,500,80) give
    // (80,500), (90,300), (110,300), (160,500). A single triple makes two corners, which Rounded()
    // rejects.
    for (qsizetype i = 0; i < layer.Numbers().size(); i += 3)
    {
        const QPointF half(layer.Number(i + 2) / 2, 0);
        banks.prepend(layer.Point(i) - half);
        banks.append(layer.Point(i) + half);
    }
    const QPainterPath trail = Rounded(banks);
    const QRectF bounds = trail.boundingRect();
    _painter.strokePath(trail, QPen(Faded(layer.Color(1).darker(125), 0.55), 4));
    _painter.fillPath(trail, Downwards(bounds.top(), HEIGHT, layer.Colors()));

    _painter.setClipPath(trail);
    _painter.setBrush(QColor(255, 255, 255, 85));
    for (int fleck = 0; fleck < 170; ++fleck)
    {
        const QPointF centre = Within(bounds);
        // Flecks grow with nearness, from 1 to 2 at the top of the trail to 4 to 8 at its bottom.
        const double size = Between(1, 2) * (1 + 3 * (centre.y() - bounds.top()) / bounds.height());
        _painter.drawEllipse(centre, size * layer.Option("stretch", 1), size * 0.3);
    }
}

void Canvas::Water(const Layer& layer)
{
    const int top = static_cast<int>(layer.Number(0));
    // Holds what has been painted so far above the waterline, so layers that should be mirrored
    // must come before the water.
    const QImage above = _image.copy(0, 0, WIDTH, top);
    _painter.fillRect(0, top, WIDTH, HEIGHT, Downwards(top, HEIGHT, layer.Colors()));

    // Row by row, the line just above the water goes to the top of it, and so on outwards. The
    // limit stops at whichever ends first, the picture above or the water below.
    for (int depth = 0; depth < std::min(top, HEIGHT - top); ++depth)
    {
        // The sideways shift grows with depth and is held to 5 pixels from depth 80 on.
        const int sway = qRound(std::sin(depth * 0.55) * std::min(5.0, depth / 16.0));
        _painter.setOpacity(layer.Option("mirror") * (1 - 0.7 * depth / top));
        _painter.drawImage(sway, top + depth, above, 0, top - 1 - depth, WIDTH, 1);
    }
    // Without this the ripples would take on the faint opacity of the last mirrored row.
    _painter.setOpacity(1);

    const auto ripple = [&](double x, double nearness, QColor color) {
        _painter.setBrush(color);
        _painter.drawEllipse(QPointF(x, top + 2 + nearness * (HEIGHT - top)), Between(5, 14) * (1 + 2 * nearness),
                             0.6 + nearness);
    };
    for (int i = 0; i < 110; ++i)
    {
        const double x = Between(0, WIDTH);
        // The power crowds ripples towards the horizon: 0.5 becomes about 0.33.
        ripple(x, std::pow(Between(0, 1), 1.6), QColor(255, 255, 255, 55));
    }
    // The x at which a light is reflected; 0 or no option means no glints. They scatter up to 26
    // pixels either side at the horizon and 86 at the bottom.
    const double glint = layer.Option("glint");
    for (int i = 0; glint > 0 && i < 90; ++i)
    {
        const double nearness = std::pow(Between(0, 1), 1.5);
        ripple(glint + Between(-1, 1) * (26 + 60 * nearness), nearness, QColor(255, 246, 205, 170));
    }
}

void Canvas::Waterfall(const Layer& layer)
{
    const QRectF fall(layer.Point(0), layer.Point(2));
    _painter.setBrush(Downwards(fall.top(), fall.bottom(), layer.Colors()));
    _painter.drawRoundedRect(fall, 14, 8);
    _painter.setBrush(QColor(255, 255, 255, 110));
    // A streak reaches 28 pixels up and down from its centre, so the inset of 30 keeps it below
    // the top edge, while the lower ends may pass the foot, where the puffs are painted over them.
    for (int streak = 0; streak < fall.width(); ++streak)
        _painter.drawEllipse(Within(fall.adjusted(3, 30, -3, -20)), 1.3, 28);
    for (int puff = 0; puff < 36; ++puff)
        Halo(Within({fall.left() - 26, fall.bottom() - 14, fall.width() + 52, 22}), 26, QColor(255, 255, 255, 215));
}

void Canvas::Trunks(const Layer& layer)
{
    const double foot = layer.Number(0);
    // Number 0 is the foot and number 1 the width; every further number is the x of one trunk.
    for (qsizetype i = 2; i < layer.Numbers().size(); ++i)
    {
        const double x = layer.Number(i);
        const double half = layer.Number(1) * Between(0.4, 0.6);
        const double lean = Between(-22, 22);
        const double root = foot + Between(-8, 8);
        // Flares to 1.9 halves at the root and leaves the picture at y -5. With a half of 10 the
        // trunk is 38 wide at the root and 15 at the top.
        QPainterPath trunk({x - half * 1.9, root});
        trunk.cubicTo(x - half * 0.7, root - 20, x - half, root - 90, x + lean - half * 0.75, -5);
        trunk.lineTo(x + lean + half * 0.75, -5);
        trunk.cubicTo(x + half, root - 90, x + half * 0.7, root - 20, x + half * 1.9, root);
        trunk.quadTo(x, root + half * 0.6, x - half * 1.9, root);
        QLinearGradient bark(x - half, 0, x + half, 0);
        bark.setStops({{0, layer.Color(0)}, {1, layer.Color(0).darker(130)}});
        // The previous trunk's clip is still on and would cut this one away; setClipPath() below
        // turns clipping on again.
        _painter.setClipping(false);
        _painter.fillPath(trunk, bark);

        _painter.setClipPath(trunk);
        _painter.setBrush(layer.Colors().value(1, Qt::transparent));
        for (int mark = 0; mark < 26; ++mark)
            _painter.drawEllipse(Within({x - half * 2, 0, half * 4, root}), half * 0.55, half * 0.12);
    }
}
