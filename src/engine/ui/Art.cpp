#include "engine/ui/Art.h"

#include "engine/storage/Folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQmlInfo>
#include <QSvgRenderer>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <span>
#include <utility>

namespace Engine
{

/// A drawing, parsed, or else the file of a picture that the build has painted. A drawing paints on one thread at a
/// time.
struct Art::Source
{
    explicit Source(const QString& name)
    {
        const QString stem = QString::fromStdString(Folders::Packaged() / "art") + '/' + name;
        for (const QString& file : {stem + ".png", stem + ".jpg"})
        {
            if (QFile::exists(file))
            {
                PictureFile = file;
                Size = QImageReader(file).size();
                return;
            }
        }
        Drawing = new QSvgRenderer(stem + ".svg", QCoreApplication::instance());
        Size = Drawing->defaultSize();
    }

    QSvgRenderer* Drawing = nullptr;
    mutable std::mutex Painting;
    QString PictureFile;
    QSize Size;
};

namespace
{

/// Opened once and kept for as long as the application.
const Art::Source& SourceOf(const QString& name)
{
    static std::map<QString, Art::Source> sources;
    return sources.try_emplace(name, name).first->second;
}

QImage ReadScaled(const QString& file, QSize size)
{
    QImageReader reader(file);
    // A JPEG decodes faster the smaller it is wanted; a PNG's own scaling is coarse.
    if (reader.format() == "jpeg")
        reader.setScaledSize(size);
    return reader.read().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool IsOpaque(const QImage& image)
{
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Rasterise(const Art::Source& source, QSize size, const QRectF& bounds, QColor tint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (source.Drawing)
    {
        const std::scoped_lock lock(source.Painting);
        source.Drawing->render(&painter, bounds);
    }
    else
        painter.drawImage(bounds.topLeft(), ReadScaled(source.PictureFile, bounds.size().toSize()));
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

    _source = name.isEmpty() ? nullptr : &SourceOf(name);
    _naturalSize = _source ? _source->Size.expandedTo({0, 0}) : QSizeF(0, 0);
    if (!name.isEmpty() && _naturalSize.isEmpty())
        qmlWarning(this) << "There is no art named " << name;
    setImplicitSize(_naturalSize.width(), _naturalSize.height());
    emit looksChanged();
}

std::string Art::CacheKey(QSize size, const QRectF& bounds) const
{
    return fmt::format("art {} {} {} {} {} {}", _name.toStdString(), size.width(), size.height(), bounds.x(),
                       bounds.y(), _tint.rgba());
}

QImage Art::Render(QSize size, const QRectF& bounds) const
{
    return Rasterise(*_source, size, bounds, _tint);
}

}
