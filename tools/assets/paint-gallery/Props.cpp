/*
 * Turns a name and a height into an image, and keeps each result for the next request. A name that
 * starts outside ASCII is drawn as an emoji; others are looked up in the loaded sheets and then as
 * a drawing file of their own. Emoji come out exactly at the height asked for, SVG drawings with a
 * clear pixel added on every side.
 */
#include "Props.h"

#include <QBitmap>
#include <QPainter>

#include <stdexcept>

namespace
{

/// The one size at which the emoji font holds its bitmaps.
constexpr int EMOJI_SIZE = 109;

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage DrawEmoji(const QString& emoji, int height)
{
    QImage image = Blank({2 * EMOJI_SIZE, 2 * EMOJI_SIZE});
    QPainter painter(&image);
    QFont font("Noto Color Emoji");
    font.setPixelSize(EMOJI_SIZE);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    painter.end();

    // The glyph's place on the blank sheet depends on the font, so the painted pixels are measured
    // instead.
    const QRect inked = QRegion(QBitmap::fromImage(image.createAlphaMask())).boundingRect();
    if (inked.isEmpty())
        throw std::runtime_error("the emoji font lacks " + emoji.toStdString());
    return image.copy(inked.adjusted(-1, -1, 1, 1)).scaledToHeight(height, Qt::SmoothTransformation);
}

/// Draws the whole of the drawing when `element` is empty.
QImage DrawSvg(QSvgRenderer& drawing, const QString& element, int height)
{
    const QSizeF natural = element.isEmpty() ? drawing.defaultSize() : drawing.boundsOnElement(element).size();
    // A 40 by 80 drawing at height 100 gives an image of 52 by 102, margin included.
    QImage image = Blank({qRound(natural.width() * height / natural.height()) + 2, height + 2});
    QPainter painter(&image);
    const QRect bounds = image.rect().adjusted(1, 1, -1, -1);
    element.isEmpty() ? drawing.render(&painter, bounds) : drawing.render(&painter, element, bounds);
    return image;
}

}

Props::Props(const QDir& assets) : _assets(assets)
{
    // The order matters: an id found in several sheets is taken from the first.
    for (const char* sheet :
         {"gallery/props.svg", "art/map/meadow.svg", "art/map/seaside.svg", "art/map/autumn.svg", "art/map/winter.svg"})
        _sheets.push_back(std::make_unique<QSvgRenderer>(assets.filePath(sheet)));
}

const QImage& Props::Get(const QString& name, int height)
{
    // If Draw() throws, the entry stays null and the next call tries again. Map entries don't
    // move, so returned references outlast later insertions.
    QImage& image = _drawn[{name, height}];
    if (image.isNull())
        image = Draw(name, height);
    return image;
}

QImage Props::Draw(const QString& name, int height) const
{
    if (name.front().unicode() > 127)
        return DrawEmoji(name, height);
    for (const auto& sheet : _sheets)
        if (sheet->elementExists(name))
            return DrawSvg(*sheet, name, height);
    if (QSvgRenderer drawing(_assets.filePath("art/" + name + ".svg")); drawing.isValid())
        return DrawSvg(drawing, {}, height);
    throw std::runtime_error("there is no prop called " + name.toStdString());
}
