#pragma once

#include <QImage>

#include <string>

namespace App
{

/// A gallery picture or its thumbnail. Both numbers count from 1.
struct PictureData
{
    int pictureInd = 0;
    int mapInd = 0;
    /// Null after a load that only filled the device cache.
    QImage picture = {};

    bool Is(int map, int number) const { return mapInd == map && pictureInd == number; }
};

struct ImageLoadFailData
{
    PictureData pictureData;
    /// The base address that was in use.
    std::string url;
};

}
