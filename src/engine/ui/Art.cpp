#include "engine/ui/Art.h"

#include "engine/core/Immortal.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Images.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQmlInfo>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace Engine
{

namespace
{

QImage ReadScaled(const QString& file, QSize size)
{
    QImageReader reader(file);
    // A JPEG decodes faster the smaller it is wanted; a PNG's own scaling is coarse.
    if (reader.format() == "jpeg")
        reader.setScaledSize(size);
    return reader.read().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A drawing says that it is the same mirrored both ways with `data-mirrored="true"` on its root, so that only a
/// quarter of it need be painted.
bool IsMarkedMirrored(const QString& drawingFile)
{
    QFile file(drawingFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    return reader.readNextStartElement() && reader.attributes().value("data-mirrored") == u"true";
}

/// The whole of a drawing that is the same mirrored both ways, from its top left quarter, which holds the middle row
/// and column of an odd size.
QImage Unfolded(const QImage& quarter, QSize size)
{
    QImage image(size, quarter.format());
    const int half = quarter.width();
    for (int y = 0; y < size.height(); ++y)
    {
        const auto* from = reinterpret_cast<const QRgb*>(quarter.constScanLine(std::min(y, size.height() - 1 - y)));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::copy_n(from, half, row);
        std::reverse_copy(from, from + size.width() - half, row + half);
    }
    return image;
}

bool IsOpaque(const QImage& image)
{
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

}

/// A drawing, or else the file of a picture that the build has painted. A parsed drawing paints on one thread at a
/// time, so the source keeps as many copies as have been painting at once.
class Art::Source
{
public:
    explicit Source(const QString& name)
    {
        const QString stem = QString::fromStdString(Folders::Packaged() / "art") + '/' + name;
        for (const QString& file : {stem + ".png", stem + ".jpg"})
        {
            if (QFile::exists(file))
            {
                _pictureFile = file;
                _size = QImageReader(file).size();
                return;
            }
        }
        _drawingFile = stem + ".svg";
        _idle.push_back(std::make_unique<QSvgRenderer>(_drawingFile));
        _size = _idle.back()->defaultSize();
        _mirrored = IsMarkedMirrored(_drawingFile);
    }

    QSize Size() const { return _size; }
    /// Whether the drawing is the same mirrored left to right and top to bottom, about its centre.
    bool IsMirrored() const { return _mirrored; }

    /// May be called from any thread.
    void Paint(QPainter& painter, const QRectF& bounds) const
    {
        if (_drawingFile.isEmpty())
        {
            painter.drawImage(bounds.topLeft(), ReadScaled(_pictureFile, bounds.size().toSize()));
            return;
        }
        std::unique_ptr<QSvgRenderer> drawing = Borrow();
        drawing->render(&painter, bounds);
        const std::scoped_lock lock(_lock);
        _idle.push_back(std::move(drawing));
    }

private:
    std::unique_ptr<QSvgRenderer> Borrow() const
    {
        {
            const std::scoped_lock lock(_lock);
            if (!_idle.empty())
            {
                std::unique_ptr<QSvgRenderer> drawing = std::move(_idle.back());
                _idle.pop_back();
                return drawing;
            }
        }
        return std::make_unique<QSvgRenderer>(_drawingFile);
    }

    QString _pictureFile;
    QString _drawingFile;
    QSize _size;
    bool _mirrored = false;
    mutable std::mutex _lock;
    mutable std::vector<std::unique_ptr<QSvgRenderer>> _idle;
};

namespace
{

/// Opened once and never destroyed: workers may have parsed some of its drawings, and their threads are gone by the
/// end.
const Art::Source& SourceOf(const QString& name)
{
    static Immortal<std::map<QString, Art::Source>> sources;
    return sources->try_emplace(name, name).first->second;
}

QImage Rasterise(const Art::Source& source, QSize size, const QRectF& bounds, QColor tint)
{
    // Of a mirrored drawing that lies centred on the image, as every fit places it, the top left quarter holds all
    // there is to paint.
    const bool mirrored = source.IsMirrored() && bounds.center() == QRectF(QPointF(), size).center();
    QImage image(mirrored ? QSize((size.width() + 1) / 2, (size.height() + 1) / 2) : size,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Over before the quarter is unfolded, which lets go of the pixels that the canvas paints on.
    {
        QImage canvas = Images::Canvas(image);
        QPainter painter(&canvas);
        source.Paint(painter, bounds);
        if (tint.alpha() > 0)
        {
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.fillRect(image.rect(), tint);
        }
    }
    if (mirrored)
        image = Unfolded(image, size);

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
    _naturalSize = _source ? _source->Size().expandedTo({0, 0}) : QSizeF(0, 0);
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
