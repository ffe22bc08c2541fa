#pragma once

#include "engine/core/Bytes.h"

#include <QImage>

#include <optional>

/// Image files in memory. These may be called from any thread.
namespace Engine::Images
{

inline constexpr int MAX_SIDE = 4096;

/// Decodes a JPEG or a PNG. Gives nothing for anything else, for a damaged file, or for a side over `MAX_SIDE`.
std::optional<QImage> Decode(ByteView bytes);
/// Resizes with bilinear filtering, to exactly `size`.
QImage Resize(const QImage& image, QSize size);
Bytes EncodePng(const QImage& image);

}
