/*
 * Pins down the value helpers by fixed examples, with most weight on the edges: formatting, number
 * parsing, JSON text, the map that keeps insertion order, and seeded random numbers.
 */
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(Format, FillsPlaceholdersAndLeavesBadOnesStanding)
{
    const UtcTime date = std::chrono::sys_days(2026y / 3 / 7) + 9h + 5min + 4321ms;
    // A placeholder that cannot be filled stays as written: with one argument, {2} has no value,
    // {x} is no index and {0 is not closed. D3 pads the digits and not the sign, so -7 becomes
    // -007.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0} {1}", "a", 2), "2 a 2"},
        {Format("{0:F2} {1:F1} {2:F2}", 1.239, 2.0f, 7), "1.24 2.0 7.00"},
        {Format("{0:N0} {1:N2} {2:N0}", 1234567, -1234.5, -123), "1,234,567 -1,234.50 -123"},
        {Format("{0:00}:{1:D3}", 5, -7), "05:-007"},
        {Format("{0} {1} {2} {3}", 0.35f, 1e21, true, std::nan("")), "0.35 1E+21 True NaN"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{2} {x} {0", 1), "{2} {x} {0"},
        {Format("{0:dd.MM.yyyy HH:mm:ss.fff}", date), "07.03.2026 09:05:04.321"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Text, ParsesOnlyWholeNumbersInRange)
{
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseLong("-2147483649"), -2147483649LL);
    EXPECT_EQ(ParseDouble("1.5e3"), 1500.0);
    // The last text is one above the largest 32-bit int and has to be refused, not wrapped.
    for (const char* text : {"", " ", "+", "+-1", "12.5", "1 2", "0x10", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(ParseFloat("1,5"), std::nullopt);
}

TEST(Json, RefusesMalformedAndVeryDeepText)
{
    EXPECT_EQ(ToJsonText(*ParseJson(R"({"b":1,"a":[true]})")), R"({"b":1,"a":[true]})");
    EXPECT_FALSE(ParseJson("{\"a\":"));
    // The brackets balance, so it is the depth alone that gets this text refused.
    EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(OrderedMap, KeepsInsertionOrderThroughGrowthAndErasure)
{
    OrderedMap<std::string, int> map;
    // Counts down so that insertion order differs from sorted order. Overwriting "999" must leave
    // it in front, and after the erasures 999, 998, 2, 1 and 0 remain.
    for (int number = 999; number >= 0; --number)
        map[std::to_string(number)] = number;
    map.insert_or_assign("999", -1);
    for (int number = 3; number < 998; ++number)
    {
        ASSERT_EQ(map.at(std::to_string(number)), number);
        ASSERT_EQ(map.erase(std::to_string(number)), 1u);
    }
    EXPECT_FALSE(map.try_emplace("1", 7).second);
    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"999", -1}, {"998", 998}, {"2", 2}, {"1", 1}, {"0", 0}}));
}

TEST(Random, RepeatsForASeedAndCoversItsRangeEvenly)
{
    Random first(7);
    Random second(7);
    std::map<int, int> counts;
    for (int draw = 0; draw < 30'000; ++draw)
    {
        // The upper bound is excluded, so the draws are -1, 0 and 1, about 10,000 of each. The
        // fixed seed makes the counts the same on every run.
        const int number = first.Range(-1, 2);
        ASSERT_EQ(number, second.Range(-1, 2));
        ++counts[number];
    }
    EXPECT_EQ(counts.size(), 3u);
    for (const int number : {-1, 0, 1})
        EXPECT_NEAR(counts[number], 10'000, 400);
    // An empty range gives its lower bound.
    EXPECT_EQ(first.Range(5, 5), 5);
}
