/*
 * Measures, wraps and draws outlined text as a raster image. A change of text, font or digit mode
 * goes through `Measure`, which sets the natural, unwrapped size and emits `looksChanged`.
 * `Render` takes its lines from `BestLines`, the shrink factor from `FittingScale` and the glyph
 * shapes from `ShapeOf`. Measuring and drawing must agree on widths, so `WidthOf` and `ShapeOf`
 * share `CellWidth`.
 */
#include "game/theme/OutlinedText.h"

#include "engine/ui/Images.h"
#include "game/theme/Shades.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>

#include <fmt/format.h>

#include <algorithm>

namespace App
{
namespace
{

// In ems.
constexpr double LINE_HEIGHT = 1.12;
constexpr double BASELINE = 0.89;
// On each side. Half of the outline stroke, 0.105 em, lies outside the glyph and fits in here.
constexpr double MARGIN = 0.13;
constexpr double OUTLINE_STROKE = 0.21;
constexpr double PLUMPING_STROKE = 0.04;
constexpr double LOWER_EDGE = 0.055;

constexpr double WRAP_STEP = 1.08;

double CellWidth(const QFontMetricsF& metrics, QChar character)
{
    return metrics.horizontalAdvance(character.isDigit() ? QChar('0') : character);
}

void Draw(QPainter& painter, const QPainterPath& shape, const QBrush& brush, double stroke)
{
    painter.strokePath(shape, QPen(brush, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shape, brush);
}

}

OutlinedText::OutlinedText(QQuickItem* parent) : RasterItem(parent)
{
    mFont.setPixelSize(48);
    for (const auto changed :
         {&OutlinedText::textChanged, &OutlinedText::fontChanged, &OutlinedText::fixedDigitsChanged})
        connect(this, changed, this, &OutlinedText::Measure);
    connect(this, &OutlinedText::colorChanged, this, &RasterItem::looksChanged);
}

void OutlinedText::componentComplete()
{
    RasterItem::componentComplete();
    Measure();
}

/// Waits for the last of the properties that a template sets: each font on the way would be loaded for nothing.
void OutlinedText::Measure()
{
    if (!isComponentComplete())
        return;
    const QSizeF natural = SizeOf(mText.split('\n'));
    // Empty text still splits into one empty line: it takes no width but keeps a line's height.
    setImplicitSize(mText.isEmpty() ? 0 : natural.width(), natural.height());
    emit looksChanged();
}

QStringList OutlinedText::Wrap(double lineWidth) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    // One character replaces one, so the offsets of the layout's lines hold in `mText` too.
    QTextLayout layout(QString(mText).replace('\n', QChar::LineSeparator), mFont);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(lineWidth);
        lines << mText.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Tries narrower widths while the text has to shrink: from 400, the first are about 370.4 and
// 342.9. It stops once the scale reaches 1 or the width is down to half the item or one em,
// whichever is larger. Only a strictly better scale replaces the best so far, so a tie keeps the
// wider setting.
QStringList OutlinedText::BestLines() const
{
    QStringList best = mText.split('\n');
    for (double lineWidth = implicitWidth();
         mWraps && FittingScale(best) < 1 && lineWidth > std::max(width() / 2, Em());)
    {
        lineWidth /= WRAP_STEP;
        if (const QStringList lines = Wrap(lineWidth); FittingScale(lines) > FittingScale(best))
            best = lines;
    }
    return best;
}

double OutlinedText::FittingScale(const QStringList& lines) const
{
    const QSizeF needed = SizeOf(lines);
    // Shrinks but never enlarges: lines that need 300 by 60 in an item of 200 by 60 give min(1,
    // 0.667, 1), or about 0.667.
    return std::min({1.0, width() / needed.width(), height() / needed.height()});
}

QSizeF OutlinedText::SizeOf(const QStringList& lines) const
{
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, WidthOf(line));
    return {widest + 2 * MARGIN * Em(), (static_cast<double>(lines.size()) * LINE_HEIGHT + 2 * MARGIN) * Em()};
}

double OutlinedText::WidthOf(const QString& line) const
{
    const QFontMetricsF metrics(mFont);
    if (!mFixedDigits)
        return metrics.horizontalAdvance(line);

    double total = 0;
    for (const QChar character : line)
        total += CellWidth(metrics, character);
    return total;
}

QPainterPath OutlinedText::ShapeOf(const QString& line) const
{
    QPainterPath shape;
    // Overlapping glyph contours stay filled, where the odd-even rule would cut holes.
    shape.setFillRule(Qt::WindingFill);
    if (!mFixedDigits)
    {
        shape.addText(0, 0, mFont, line);
        return shape;
    }

    const QFontMetricsF metrics(mFont);
    double x = 0;
    for (const QChar character : line)
    {
        const double cell = CellWidth(metrics, character);
        // Centres the glyph in its cell: 10 wide in a cell of 24, it moves right by 7.
        shape.addText(x + (cell - metrics.horizontalAdvance(character)) / 2, 0, mFont, character);
        x += cell;
    }
    return shape;
}

double OutlinedText::LeftShare() const
{
    if (mAlignment == Qt::AlignLeft)
        return 0;
    return mAlignment == Qt::AlignRight ? 1 : 0.5;
}

std::string OutlinedText::CacheKey(QSize pixels, const QRectF& /*bounds*/) const
{
    return fmt::format("text {} {} {} {} {} {} {} {} {} {} {}", pixels.width(), pixels.height(), width(), height(),
                       mColor.rgba(), mOutlineColor.rgba(), mAlignment, mFixedDigits, mWraps,
                       mFont.toString().toStdString(), mText.toStdString());
}

QImage OutlinedText::Render(QSize pixels, const QRectF& bounds) const
{
    const QStringList lines = BestLines();
    const double scale = FittingScale(lines);
    // The item's size in unscaled units: at a scale of 0.5, an item 200 wide gives 400 to lay the
    // lines out in, and the painter's scale brings that back down.
    const QSizeF room = size() / scale;

    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    const double top = (room.height() - SizeOf(lines).height()) / 2 + MARGIN * Em();
    double baseline = top + BASELINE * Em();
    for (const QString& line : lines)
    {
        const double spare = room.width() - 2 * MARGIN * Em() - WidthOf(line);
        shape.addPath(ShapeOf(line).translated(MARGIN * Em() + spare * LeftShare(), baseline));
        baseline += LINE_HEIGHT * Em();
    }

    QLinearGradient face(0, top, 0, top + LINE_HEIGHT * Em());
    // The gradient spans one line height and repeats, so the lines are shaded alike.
    face.setSpread(QGradient::RepeatSpread);
    face.setStops({{0.15, Lit(mColor, mOutlineColor.alpha() > 0 ? 0.6f : 0)}, {0.7, mColor}});

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QImage canvas = Engine::Images::Canvas(image);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(bounds.width() / room.width(), bounds.height() / room.height());
    if (mOutlineColor.alpha() > 0)
    {
        // A copy set lower thickens the outline's bottom edge. The face, drawn last, covers the
        // inner part and leaves (0.21 - 0.04) / 2 = 0.085 em of outline visible at the sides.
        Draw(painter, shape.translated(0, LOWER_EDGE * Em()), mOutlineColor, OUTLINE_STROKE * Em());
        Draw(painter, shape, mOutlineColor, OUTLINE_STROKE * Em());
    }
    Draw(painter, shape, face, PLUMPING_STROKE * Em());
    painter.end();
    return image;
}

}
