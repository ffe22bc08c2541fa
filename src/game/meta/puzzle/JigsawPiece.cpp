#include "game/meta/puzzle/JigsawPiece.h"

#include "engine/ui/Images.h"

#include <QPainter>
#include <QPainterPath>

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
    const auto at = [&](double forward, double outward) {
        return side.center() + along * forward * std::abs(reach) + QPointF(along.y(), -along.x()) * outward * reach;
    };
    outline.lineTo(at(-0.55, 0));
    outline.cubicTo(at(0.05, 0), at(-1.05, 0.95), at(0, 0.95));
    outline.cubicTo(at(1.05, 0.95), at(-0.05, 0), at(0.55, 0));
    outline.lineTo(end);
}

}

void JigsawPiece::SetCell(QSizeF cell)
{
    mCell = cell;
    setSize(cell + 2 * QSizeF(Margin(), Margin()));
    emit cellChanged();
}

double JigsawPiece::Margin() const
{
    return std::min(mCell.width(), mCell.height()) * KNOB + 2;
}

QImage JigsawPiece::Render(QSize size, const QRectF& bounds) const
{
    const int column = mNumber % std::max(1, mColumns);
    const int row = mNumber / std::max(1, mColumns);
    const bool even = (row + column) % 2 == 0;
    const double reach = (Margin() - 2) * (even ? 1 : -1);

    const QRectF cell({Margin(), Margin()}, mCell);
    QPainterPath outline(cell.topLeft());
    AddSide(outline, cell.topRight(), row > 0 ? reach : 0);
    AddSide(outline, cell.bottomRight(), column < mColumns - 1 ? -reach : 0);
    AddSide(outline, cell.bottomLeft(), row < mRows - 1 ? reach : 0);
    AddSide(outline, cell.topLeft(), column > 0 ? -reach : 0);
    outline.closeSubpath();

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QImage canvas = Engine::Images::Canvas(image);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(bounds.topLeft());
    painter.scale(bounds.width() / width(), bounds.height() / height());

    const QColor color = even ? mColor : mColor.darker(107);
    QLinearGradient face(cell.topLeft(), cell.bottomRight());
    face.setStops({{0, color.lighter(112)}, {1, color.darker(108)}});
    painter.fillPath(outline, face);
    painter.setClipPath(outline);
    painter.strokePath(outline.translated(3, 4), QPen(QColor(255, 255, 255, 110), 4));
    painter.setClipping(false);
    painter.strokePath(outline, QPen(mColor.darker(150), 3.5));
    return image;
}

}

#include "moc_JigsawPiece.cpp"
