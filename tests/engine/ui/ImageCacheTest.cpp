/*
 * Fills small caches with images of known size and stated drawing time, then checks which ones are
 * let go and how many bytes are counted.
 */
#include "engine/ui/ImageCache.h"

#include <gtest/gtest.h>

using Engine::ImageCache;
using namespace std::chrono_literals;

namespace
{

constexpr qsizetype KIB = 1024;

/// A square image of `kibibytes` in memory.
QImage Sized(int kibibytes)
{
    // A row of 16 pixels at 4 bytes each takes 64 bytes, and 16 rows make 1024, so Sized(3) holds
    // 3072 bytes.
    return {16, 16 * kibibytes, QImage::Format_ARGB32_Premultiplied};
}

}

TEST(ImageCacheTest, MakesRoomByLettingGoOfWhatIsQuickestToDrawAgain)
{
    ImageCache cache(3 * KIB);
    cache.Insert("slow", Sized(1), 20ms);
    cache.Insert("quick", Sized(1), 1ms);
    cache.Insert("middling", Sized(1), 5ms);
    // The fourth KiB exceeds the limit of three, so one image has to go, and "quick" costs the
    // least to draw again at 1 ms.
    cache.Insert("new", Sized(1), 2ms);

    EXPECT_FALSE(cache.Contains("quick"));
    for (const char* kept : {"slow", "middling", "new"})
        EXPECT_TRUE(cache.Find(kept)) << kept;
    EXPECT_EQ(cache.Bytes(), 3 * KIB);
}

TEST(ImageCacheTest, ASlowImageThatIsNoLongerAskedForGoesInTheEnd)
{
    ImageCache cache(2 * KIB);
    cache.Insert("slow", Sized(1), 10ms);
    int drawn = 0;
    // There is room for "slow" and one other, so each further image forces a choice. The bound of
    // 100 ends the loop should "slow" never go.
    for (; cache.Contains("slow") && drawn < 100; ++drawn)
    {
        const std::string key = "quick " + std::to_string(drawn);
        cache.Insert(key, Sized(1), 3ms);
        ASSERT_TRUE(cache.Find(key));
    }
    EXPECT_FALSE(cache.Contains("slow"));
    EXPECT_GT(drawn, 1) << "it outlasted a few quicker ones";

    cache.Insert("asked for", Sized(1), 10ms);
    for (int round = 0; round < 100; ++round)
    {
        cache.Insert("quick " + std::to_string(round), Sized(1), 3ms);
        // Finding it in every round is what keeps it, though it took the same 10 ms as "slow",
        // which went.
        ASSERT_TRUE(cache.Find("asked for")) << "after " << round;
    }
}

TEST(ImageCacheTest, KeepsNoImageLargerThanItselfAndCountsAReplacedOneOnce)
{
    ImageCache cache(2 * KIB);
    cache.Insert("a", Sized(1), 1ms);
    // An image of 3 KiB can never fit into 2, so it must be turned away without "a" being dropped
    // for it.
    cache.Insert("huge", Sized(3), 100ms);
    EXPECT_FALSE(cache.Contains("huge"));
    EXPECT_TRUE(cache.Contains("a"));

    cache.Insert("a", Sized(2), 1ms);
    cache.Insert("a", Sized(1), 1ms);
    EXPECT_EQ(cache.Bytes(), KIB);
    EXPECT_EQ(cache.Find("a")->sizeInBytes(), KIB);
}
