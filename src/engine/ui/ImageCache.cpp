#include "engine/ui/ImageCache.h"

#include <algorithm>

namespace Engine
{

const QImage* ImageCache::Find(const std::string& key)
{
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    found->second.Rank = _floor + found->second.Worth;
    return &found->second.Image;
}

void ImageCache::Insert(const std::string& key, QImage image, Milliseconds drawing)
{
    const qsizetype bytes = image.sizeInBytes();
    if (const auto old = _entries.find(key); old != _entries.end())
    {
        _bytes -= old->second.Image.sizeInBytes();
        _entries.erase(old);
    }
    if (bytes > _capacity)
        return;

    while (_bytes + bytes > _capacity)
        Evict();
    _entries.emplace(key, Entry{.Image = std::move(image), .Worth = drawing.count(), .Rank = _floor + drawing.count()});
    _bytes += bytes;
}

void ImageCache::Evict()
{
    const auto lowest = std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.Rank; });
    _floor = lowest->second.Rank;
    _bytes -= lowest->second.Image.sizeInBytes();
    _entries.erase(lowest);
}

}
