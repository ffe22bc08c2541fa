/*
 * Checks the random helpers by counting many draws and comparing the counts with their expected
 * shares.
 */
#include "game/shell/random/RandomUtility.h"
#include "game/shell/random/Shuffler.h"

#include <gtest/gtest.h>

#include <map>

using namespace App;

TEST(RandomUtility, PicksInProportionToWeight)
{
    std::map<int, int> counts;
    // The weights add up to 4, so 7 is due 8000 / 4 = 2000 times, and the entries of weight 0 must
    // not appear.
    for (int pick = 0; pick < 8000; ++pick)
        ++counts[RandomUtility::GetWeightedRandom<int>({{1, 0}, {7, 1}, {3, 0}, {9, 3}})];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[7], 2000, 150);
    // With no weight at all nothing can be picked, and the result is a default int, not the 5.
    EXPECT_EQ(RandomUtility::GetWeightedRandom<int>({{5, 0}}), 0);
}

TEST(Shuffler, GivesEveryOrderAlike)
{
    std::map<std::string, int> counts;
    for (int shuffle = 0; shuffle < 6000; ++shuffle)
    {
        std::string letters = "abc";
        Shuffler::Shuffle(letters);
        ++counts[letters];
    }
    // Three letters have 3! = 6 orders, so each is due 6000 / 6 = 1000 times.
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 120) << order;
}
