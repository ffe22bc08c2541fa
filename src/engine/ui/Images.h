#pragma once

#include "engine/core/Bytes.h"

#include <QImage>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

/// Images in memory. The cache and `Shown` belong to the main thread, or to the thread that syncs the scene while it
/// holds the main thread; the rest may be used from any thread.
namespace Engine::Images
{

inline constexpr int MAX_SIDE = 4096;

/// Decodes a JPEG or a PNG. Gives nothing for anything else, for a damaged file, or for a side over `MAX_SIDE`.
/// Given `cover`, a larger image comes out only as large as covering that size needs, in its own proportions.
std::optional<QImage> Decode(ByteView bytes, QSize cover = {});
/// Resizes with bilinear filtering, to exactly `size`.
QImage Resize(const QImage& image, QSize size);
Bytes EncodePng(const QImage& image);
/// The pixels of `image`, to paint on in its place. A painter leaves its engine, with the buffers that paths and
/// strokes have grown in it, on the image that it paints, for as long as that image lives; on this one they go when the
/// painting is done, and `image`, kept in the cache or on screen, holds no more than its pixels. It must not outlive
/// `image`; an image that shares its pixels with others is given its own first, so they are left as they were.
QImage Canvas(QImage& image);

/// What `draw` gave when `key` was last asked for, if that is still kept or on screen. The key must hold all that the
/// image depends on.
QImage Cached(const std::string& key, const std::function<QImage()>& draw);
bool IsCached(const std::string& key);
/// What `Cached` would give without drawing, if anything.
std::optional<QImage> Find(const std::string& key);
/// Keeps an image made elsewhere, as if `Cached` had drawn it in `drawing`.
void Keep(const std::string& key, QImage image, std::chrono::duration<double, std::milli> drawing);
/// Lets go of every image that is kept, but not of what is on screen.
void ClearCache();

/// While it lives, `Cached` finds this image under its key however long ago it was drawn: what is on screen is never
/// drawn twice.
class Shown
{
public:
    Shown(std::string key, const QImage& image);
    ~Shown();
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

}
