#include "engine/ui/Images.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>

#include <stdexcept>

namespace Engine::Images
{
namespace
{

constexpr qsizetype CACHED_BYTES = 24 << 20;

/// The format of a file that has both its opening and its closing mark. The JPEG decoder would accept one that was
/// cut short, and fill in grey.
const char* FormatOf(const QByteArray& file)
{
    if (file.startsWith("\x89PNG") && file.contains("IEND"))
        return "png";
    if (file.startsWith("\xFF\xD8") && file.lastIndexOf("\xFF\xD9") > file.lastIndexOf("\xFF\xDA"))
        return "jpeg";
    return nullptr;
}

}

std::optional<QImage> Decode(ByteView bytes, QSize cover)
{
    QByteArray file = QByteArray::fromRawData(AsText(bytes).data(), std::ssize(bytes));
    const char* format = FormatOf(file);
    if (!format)
        return std::nullopt;

    QBuffer buffer(&file);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    QImage image;
    if (size.width() > MAX_SIDE || size.height() > MAX_SIDE)
        return std::nullopt;
    // A JPEG is then decoded small to begin with, which is quicker too.
    if (!cover.isEmpty() && size.width() > cover.width() && size.height() > cover.height())
        reader.setScaledSize(size.scaled(cover, Qt::KeepAspectRatioByExpanding));
    if (!reader.read(&image))
        return std::nullopt;
    return image;
}

QImage Resize(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Bytes EncodePng(const QImage& image)
{
    QBuffer buffer;
    if (!image.save(&buffer, "png"))
        throw std::runtime_error("The image cannot be encoded");
    return {buffer.data().begin(), buffer.data().end()};
}

QImage Cached(const std::string& key, const std::function<QImage()>& draw)
{
    static QCache<std::string, QImage> cache(CACHED_BYTES);
    if (const QImage* cached = cache.object(key))
        return *cached;

    const QImage image = draw();
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

}
