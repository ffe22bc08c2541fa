/*
 * Draws a jigsaw piece from its number in the grid alone, without asking its neighbours. Form
 * decides from the row and column which sides get a knob or a hollow, Render traces them clockwise
 * with AddSide, and CacheKey names everything the image depends on. Margin links the layout and
 * the drawing: SetCell adds it around the cell, and Render takes the knob's reach from it.
 */
#include "game/meta/puzzle/JigsawPiece.h"

#include "engine/ui/Images.h"

#include <QPainter>
#include <QPainterPath>

#include <fmt/format.h>

#include <algorithm>

namespace App
{
namespace
{

/// How far a knob stands out, as a share of the cell's shorter side.
constexpr double KNOB = 0.26;

/// Goes on clockwise to `end`, by way of a knob that stands out by `reach`, or a hollow when that is negative.
void AddSide(QPainterPath& outline, QPointF end, double reach)
{
    const QLineF side(outline.currentPosition(), end);
    const QPointF along = (side.p2() - side.p1()) / side.length();
    // Gives a point relative to the middle of the side. The forward part uses the size of `reach`
    // and the outward part its sign, so a hollow is the exact mirror of the knob that fills it.
    // For a top side from (0, 0) to (100, 0) and a reach of 26, the neck starts at x = 35.7 and
    // the head peaks at y = -24.7; with -26 it dips to 24.7. A reach of 0 puts all these points in
    // the middle, which leaves a straight line.
    const auto at = [&](double forward, double outward) {
        return side.center() + along * forward * std::abs(reach) + QPointF(along.y(), -along.x()) * outward * reach;
    };
    outline.lineTo(at(-0.55, 0));
    // The control points cross over the neck, which makes it narrower than the head.
    outline.cubicTo(at(0.05, 0), at(-1.05, 0.95), at(0, 0.95));
    outline.cubicTo(at(1.05, 0.95), at(-0.05, 0), at(0.55, 0));
    outline.lineTo(end);
}

}

void JigsawPiece::SetCell(QSizeF cell)
{
    mCell = cell;
    // The knobs need room on both sides: a cell of 100 by 80 has a margin of 22.8 and makes an
    // item of 145.6 by 125.6.
    setSize(cell + 2 * QSizeF(Margin(), Margin()));
    emit cellChanged();
}

double JigsawPiece::Margin() const
{
    // The 2 on top of the knob leaves room for the outer half of the outline, 1.75 wide. Render
    // takes the same 2 off again, so change both together.
    return std::min(mCell.width(), mCell.height()) * KNOB + 2;
}

JigsawPiece::Shape JigsawPiece::Form() const
{
    const int column = mNumber % std::max(1, mColumns);
    const int row = mNumber / std::max(1, mColumns);
    // Neighbours always differ here, and that makes them fit. In a grid of 3 columns and 2 rows,
    // piece 0 is even and has a hollow on its right, while piece 1 is odd and has a knob on its
    // left.
    const bool even = (row + column) % 2 == 0;
    const int out = even ? 1 : -1;
    return {
        .Even = even,
        .Sides = {row > 0 ? out : 0, column < mColumns - 1 ? -out : 0, row < mRows - 1 ? out : 0,
                  column > 0 ? -out : 0},
    };
}

// Pieces of one shape look alike wherever they lie in the grid, so that they share an image.
std::string JigsawPiece::CacheKey(QSize size, const QRectF& bounds) const
{
    // Whatever Render draws from must appear in the key, or pieces that differ would be given the
    // same image.
    const Shape form = Form();
    return fmt::format("jigsaw {} {} {} {} {} {} {} {} {} {} {} {} {} {}", size.width(), size.height(), bounds.x(),
                       bounds.y(), bounds.width(), bounds.height(), mCell.width(), mCell.height(), mColor.rgba(),
                       form.Even, form.Sides[0], form.Sides[1], form.Sides[2], form.Sides[3]);
}

QImage JigsawPiece::Render(QSize size, const QRectF& bounds) const
{
    const Shape form = Form();
    const double reach = Margin() - 2;

    const QRectF cell({Margin(), Margin()}, mCell);
    QPainterPath outline(cell.topLeft());
    AddSide(outline, cell.topRight(), form.Sides[0] * reach);
    AddSide(outline, cell.bottomRight(), form.Sides[1] * reach);
    AddSide(outline, cell.bottomLeft(), form.Sides[2] * reach);
    AddSide(outline, cell.topLeft(), form.Sides[3] * reach);
    outline.closeSubpath();

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QImage canvas = Engine::Images::Canvas(image);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(bounds.topLeft());
    // From here on the drawing is in the item's own coordinates, which are stretched to fill
    // `bounds` in the image.
    painter.scale(bounds.width() / width(), bounds.height() / height());

    // Odd pieces are a little darker, which gives a chequered pattern.
    const QColor color = form.Even ? mColor : mColor.darker(107);
    QLinearGradient face(cell.topLeft(), cell.bottomRight());
    face.setStops({{0, color.lighter(112)}, {1, color.darker(108)}});
    painter.fillPath(outline, face);
    painter.setClipPath(outline);
    // The light line is moved right and down and clipped to the piece, so it shows as a gleam
    // inside the upper left edges.
    painter.strokePath(outline.translated(3, 4), QPen(QColor(255, 255, 255, 110), 4));
    // With the clip still on, the outer half of the outline would be cut away.
    painter.setClipping(false);
    painter.strokePath(outline, QPen(mColor.darker(150), 3.5));
    return image;
}

}

#include "moc_JigsawPiece.cpp"
