#include "engine/ui/Art.h"

#include "engine/storage/Folders.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QQmlInfo>
#include <QSvgRenderer>

#include <algorithm>
#include <span>
#include <utility>

namespace Engine
{
namespace
{

constexpr qsizetype CACHED_IMAGE_BYTES = 24 << 20;

/// Parsed once and kept for as long as the application.
QSvgRenderer& Drawing(const QString& name)
{
    static QHash<QString, QSvgRenderer*> drawings;
    QSvgRenderer*& drawing = drawings[name];
    if (!drawing)
    {
        const auto file = Folders::Packaged() / "art" / (name.toStdString() + ".svg");
        drawing = new QSvgRenderer(QString::fromStdString(file.string()), QCoreApplication::instance());
    }
    return *drawing;
}

bool IsOpaque(const QImage& image)
{
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Rasterise(QSvgRenderer& drawing, QSize size, const QRectF& bounds, QColor tint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter, bounds);
    if (tint.alpha() > 0)
    {
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), tint);
    }
    painter.end();

    // The renderer draws nothing that lies behind an image without an alpha channel.
    if (IsOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

}

void Art::SetName(const QString& name)
{
    if (std::exchange(_name, name) == name)
        return;

    _naturalSize = name.isEmpty() ? QSizeF(0, 0) : Drawing(name).defaultSize().expandedTo({0, 0});
    if (!name.isEmpty() && _naturalSize.isEmpty())
        qmlWarning(this) << "There is no art named " << name;
    setImplicitSize(_naturalSize.width(), _naturalSize.height());
    emit looksChanged();
}

QImage Art::Render(QSize size, const QRectF& bounds) const
{
    static QCache<QString, QImage> cache(CACHED_IMAGE_BYTES);

    const QString key = QString("%1 %2 %3 %4 %5 %6")
                            .arg(_name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(bounds.x())
                            .arg(bounds.y())
                            .arg(_tint.rgba());
    if (const QImage* cached = cache.object(key))
        return *cached;

    const QImage image = Rasterise(Drawing(_name), size, bounds, _tint);
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

}
