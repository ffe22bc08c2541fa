#pragma once

#include <QImage>

namespace Testing
{

/// Calls `visit` with each pixel of one image and the pixel at the same place in the other, which is of the same size.
template <class Visit>
void ForEachPixelPair(const QImage& one, const QImage& other, Visit visit)
{
    for (int y = 0; y < one.height(); ++y)
    {
        for (int x = 0; x < one.width(); ++x)
            visit(one.pixel(x, y), other.pixel(x, y));
    }
}

}
