/*
 * Pins the edge cases of four small helpers: ini parsing, JSON arrays, points on a parabola and
 * time differences.
 */
#include "game/shell/utilities/IniReader.h"
#include "game/shell/utilities/JsonHelper.h"
#include "game/shell/utilities/MathParabola.h"
#include "game/shell/utilities/TimeConverter.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

using namespace std::chrono_literals;
using Corvana::Utils::IniReader;
using testing::ElementsAre;

TEST(IniReader, ARepeatedHeaderInAnyCaseStartsItsSectionAfresh)
{
    // The second header differs only in case, so it drops `b`, while the section keeps its first
    // spelling and its place in the list.
    const IniReader ini("a=1\n[Ключ]\nb = two\n; c=3\n[other]\n[КЛЮЧ]\nd");
    EXPECT_EQ(ini.GetValue("A"), "1");
    EXPECT_THAT(ini.GetSections(), ElementsAre("Ключ", "other"));
    EXPECT_THAT(ini.GetKeys("ключ"), ElementsAre("d"));
    EXPECT_EQ(ini.GetValue("d", "ключ", "none"), "");
    EXPECT_EQ(ini.GetValue("d", "missing", "none"), "none");
    EXPECT_TRUE(ini.GetKeys("missing").empty());
}

TEST(IniReader, SplitsKeyLinesAtTheirFirstEqualsSign)
{
    // The line end and the spaces around the value go, and the two characters `\n` inside it
    // become a line break.
    const IniReader ini("k = x=two\\nlines \r\n# no\nempty=\n\n=v\n[open\nEMPTY=");
    EXPECT_EQ(ini.GetValue("k"), "x=two\nlines");
    EXPECT_EQ(ini.GetValue(""), "v");
    EXPECT_THAT(ini.GetKeys(""), ElementsAre("k", "empty", "", "[open"));
}

TEST(JsonHelper, WritesWrappedAndReadsBare)
{
    EXPECT_EQ(JsonHelper::arrayToJson<int>({1, 2}), R"({"array":[1,2]})");
    EXPECT_THAT(JsonHelper::getJsonArray<int>("[1, 2]"), ElementsAre(1, 2));
    EXPECT_ANY_THROW(JsonHelper::getJsonArray<int>(R"([1], "array": [2])"));
}

TEST(MathParabola, OnlyTheStraightPartIsClamped)
{
    EXPECT_EQ(MathParabola::Parabola({0, 0}, {10, 0}, 2, 0.5), QPointF(5, 2));
    // The straight part stops at x = 10, but the arc goes on: 4 * 2 * 1.5 * (1 - 1.5) = -6.
    EXPECT_EQ(MathParabola::Parabola({0, 0}, {10, 0}, 2, 1.5), QPointF(10, -6));
    EXPECT_EQ(MathParabola::Parabola1({0, 0}, {0, 10}, 2, 0.5), QPointF(2, 5));
}

TEST(TimeConverter, KeepsMillisecondsOfDistantDates)
{
    const Engine::UtcTime then(1'700'000'000s);
    // A float near 1.7 billion moves in steps of 128, so the subtraction has to come before the
    // narrowing.
    EXPECT_FLOAT_EQ(TimeConverter::TimeDifference(then, then + 1250ms), -1.25f);
}

}
}
