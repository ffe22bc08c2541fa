#pragma once

#include <QImage>

#include <chrono>
#include <string>
#include <unordered_map>

namespace Engine
{

/// Images kept up to a number of bytes. When it is full, what goes first is what is quickest to draw again; an image
/// that is not asked for again ages, so that even a slow one goes in the end. Small images that are quick to draw come
/// and go, while the few slow ones stay, which also keeps the heap from filling with long-lived small blocks.
class ImageCache
{
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    explicit ImageCache(qsizetype capacity) : _capacity(capacity) {}

    /// Counts as a use.
    const QImage* Find(const std::string& key);
    bool Contains(const std::string& key) const { return _entries.contains(key); }
    /// `drawing` is how long the image took to make. One larger than the whole cache is not kept.
    void Insert(const std::string& key, QImage image, Milliseconds drawing);
    qsizetype Bytes() const { return _bytes; }

private:
    struct Entry
    {
        QImage Image;
        /// Milliseconds of drawing that it saves.
        double Worth = 0;
        double Rank = 0;
    };

    void Evict();

    qsizetype _capacity;
    qsizetype _bytes = 0;
    /// Rises to the rank of each image evicted, so that those which stay unused sink below fresh ones.
    double _floor = 0;
    std::unordered_map<std::string, Entry> _entries;
};

}
