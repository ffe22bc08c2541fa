#include "engine/ui/Images.h"

#include "engine/ui/ImageCache.h"

#include <QBuffer>
#include <QImageReader>

#include <chrono>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Engine::Images
{
namespace
{

constexpr qsizetype CACHED_BYTES = 16 << 20;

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

ImageCache& Cache()
{
    static ImageCache cache(CACHED_BYTES);
    return cache;
}

struct ShownImage
{
    QImage Image;
    int Items = 0;
};

std::unordered_map<std::string, ShownImage>& OnScreen()
{
    static std::unordered_map<std::string, ShownImage> images;
    return images;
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

QImage Canvas(QImage& image)
{
    QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    canvas.setDevicePixelRatio(image.devicePixelRatio());
    return canvas;
}

QImage Cached(const std::string& key, const std::function<QImage()>& draw)
{
    if (std::optional<QImage> found = Find(key))
        return *std::move(found);

    const auto start = std::chrono::steady_clock::now();
    const QImage image = draw();
    Keep(key, image, std::chrono::steady_clock::now() - start);
    return image;
}

std::optional<QImage> Find(const std::string& key)
{
    if (const QImage* cached = Cache().Find(key))
        return *cached;
    if (const auto shown = OnScreen().find(key); shown != OnScreen().end())
        return shown->second.Image;
    return std::nullopt;
}

bool IsCached(const std::string& key)
{
    return Cache().Contains(key) || OnScreen().contains(key);
}

void Keep(const std::string& key, QImage image, ImageCache::Milliseconds drawing)
{
    Cache().Insert(key, std::move(image), drawing);
}

void ClearCache()
{
    Cache() = ImageCache(CACHED_BYTES);
}

Shown::Shown(std::string key, const QImage& image) : _key(std::move(key))
{
    ShownImage& shown = OnScreen()[_key];
    if (shown.Items++ == 0)
        shown.Image = image;
}

Shown::~Shown()
{
    const auto shown = OnScreen().find(_key);
    if (--shown->second.Items == 0)
        OnScreen().erase(shown);
}

}
