/*
 * Paints the whole number grid into a single image from a set of marked numbers and the latest
 * one. Clear and Mark change that state and emit looksChanged, and Render reads it without
 * changing anything.
 */
#include "game/round/balls/NumberBoard.h"

#include "engine/ui/Images.h"

#include <QFontMetricsF>
#include <QPainter>

namespace App
{

namespace
{

/// Neighbouring numbers of a narrow cell would otherwise read as one.
QFont FittingFont(QFont font, double height, double width)
{
    // A pixel size must be above zero, so a tiny or empty cell still gets 1.
    font.setPixelSize(std::max(1, qRound(height)));
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (int number = 1; number <= BALLS_COUNT; ++number)
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(number)));
    // Text width grows about in step with font size: if the widest number takes 100 at size 50 and
    // only 80 is free, the size becomes 40.
    if (widest > width)
        font.setPixelSize(std::max(1, qRound(height * width / widest)));
    return font;
}

}

void NumberBoard::Clear()
{
    mMarked.reset();
    // Numbers start at 1, so 0 matches no cell and no outline is drawn.
    mLatest = 0;
    emit looksChanged();
}

void NumberBoard::Mark(int number)
{
    // Without this check a number outside the range would make std::bitset::set throw.
    if (number < 1 || number > BALLS_COUNT)
        return;
    mMarked.set(number - 1);
    mLatest = number;
    emit looksChanged();
}

QImage NumberBoard::Render(QSize pixels, const QRectF& bounds) const
{
    const QSize grid =
        mVertical ? QSize(CardState::SIDE, NUMBERS_PER_COLUMN) : QSize(NUMBERS_PER_COLUMN, CardState::SIDE);
    const QSizeF pitch(bounds.width() / grid.width(), bounds.height() / grid.height());
    const double side = std::min(pitch.width(), pitch.height());

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QImage canvas = Engine::Images::Canvas(image);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(FittingFont(mFont, side * 0.7, pitch.width() * 0.8));

    for (int index = 0; index < BALLS_COUNT; ++index)
    {
        const int column = index / NUMBERS_PER_COLUMN;
        const QPointF place(column, index % NUMBERS_PER_COLUMN);
        // Index 20, the number 21, is column 1 and row 5. An upright board draws it at (1, 5), and
        // a lying one swaps that to (5, 1).
        const QPointF at = mVertical ? place : place.transposed();
        const QRectF cell({at.x() * pitch.width(), at.y() * pitch.height()}, pitch);
        if (mMarked[index])
        {
            const double inset = side * 0.04;
            painter.setBrush(QColor(mColumnColors.value(column).toString()).darker(135));
            // The outline is centred on a rectangle drawn in by `inset`, so at twice that width
            // its outer edge just meets the cell's edge and does not run into the neighbours.
            painter.setPen(index + 1 == mLatest ? QPen(Qt::white, 2 * inset) : QPen(Qt::NoPen));
            painter.drawRoundedRect(cell.adjusted(inset, inset, -inset, -inset), side * 0.4, side * 0.4);
        }
        // Set anew for each cell, since the disc's pen may be none or the wide outline.
        painter.setPen(mMarked[index] ? QColor(Qt::white) : mIdleColor);
        painter.drawText(cell, Qt::AlignCenter | Qt::TextDontClip, QString::number(index + 1));
    }
    return image;
}

}

#include "moc_NumberBoard.cpp"
