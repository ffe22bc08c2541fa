#pragma once

#include "engine/core/Bytes.h"

#include <QImage>

#include <functional>
#include <optional>
#include <string>

/// Images in memory. All but `Cached` may be called from any thread.
namespace Engine::Images
{

inline constexpr int MAX_SIDE = 4096;

/// Decodes a JPEG or a PNG. Gives nothing for anything else, for a damaged file, or for a side over `MAX_SIDE`.
/// Given `cover`, a larger image comes out only as large as covering that size needs, in its own proportions.
std::optional<QImage> Decode(ByteView bytes, QSize cover = {});
/// Resizes with bilinear filtering, to exactly `size`.
QImage Resize(const QImage& image, QSize size);
Bytes EncodePng(const QImage& image);

/// What `draw` gave when `key` was last asked for, if that is recent. The key must hold all that the image depends on.
QImage Cached(const std::string& key, const std::function<QImage()>& draw);

}
