/*
 * Checks the gallery pictures in the served folder: as many as the packaged configuration promises
 * must decode at the right size, and each is shrunk to a miniature and compared with those before
 * it. A few pictures are also packaged, and these must equal the served ones byte for byte.
 */
#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Images.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace
{

using namespace Engine;

std::string Served(int map, int number)
{
    return ReadFile(fmt::format("{}/gallery/{}/{}.jpg", SERVED_FOLDER, map, number)).value_or("");
}

/// How far apart two images of one size are, in levels of a colour channel.
int MeanDifference(const QImage& first, const QImage& second)
{
    // Walks the raw bytes of both images in step, so they must share the pixel format as well as
    // the size.
    int sum = 0;
    for (qsizetype i = 0; i < first.sizeInBytes(); ++i)
        sum += std::abs(first.constBits()[i] - second.constBits()[i]);
    return sum / (first.width() * first.height() * 3);
}

TEST(GalleryPictures, EveryConfiguredPictureDecodesAndIsUnlikeTheOthers)
{
    const auto defaults = Json::parse(ReadFile(Folders::Packaged() / "remote_config_defaults.json").value_or(""));
    const int perMap = defaults.at("galleryImagesPerMap");
    ASSERT_GT(perMap, 0);

    std::map<std::string, QImage> miniatures;
    for (int map = 1; map <= 4; ++map)
        for (int number = 1; number <= perMap; ++number)
        {
            const std::string name = fmt::format("{}_{}", map, number);
            // A missing or undecodable file ends as a null image, whose size fails the assertion
            // below.
            const QImage picture = Images::Decode(AsBytes(Served(map, number))).value_or(QImage());
            ASSERT_EQ(picture.size(), QSize(800, 500)) << name;

            const QImage miniature = Images::Resize(picture, {32, 20});
            // The mean is a whole number, rounded down, so it must reach 16. At 32 by 20 pixels
            // that is a sum of at least 16 * 1920 = 30720.
            for (const auto& [otherName, other] : miniatures)
                EXPECT_GT(MeanDifference(miniature, other), 15) << name << " looks like " << otherName;
            miniatures.emplace(name, miniature);
        }
}

TEST(GalleryPictures, ThePackagedOnesAreThoseOfTheServer)
{
    for (int map : {1, 2})
        for (int number : {1, 2})
            EXPECT_TRUE(ReadFile(Folders::Packaged() / fmt::format("{}_{}.jpg", map, number)) == Served(map, number))
                << map << "_" << number;
}

}
