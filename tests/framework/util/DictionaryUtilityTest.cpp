/*
 * Checks how DictionaryUtility reads typed values out of a JSON dictionary and merges one
 * dictionary into another. The tables go through Read, which parses a JSON literal, stores it
 * under one key and asks for it back as T. The default passed in differs from the result expected
 * of a conversion, which is what tells a converted value from a refused one.
 */
#include "framework/util/DictionaryUtility.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

using Engine::Json;

template <typename T>
T Read(const std::string& json, T defaultValue)
{
    return DictionaryUtility::GetValue<T>(Json{{"key", Json::parse(json)}}, "key", defaultValue);
}

TEST(DictionaryUtility, ReadsFlagsFromNumbersAndText)
{
    // Text that holds a number counts by its value, so "2.5" is true and "0.0" below is false.
    // "yes" is neither a number nor a flag and leaves the default.
    for (const auto* json : {"true", "1", "-3", R"("1")", R"("2.5")", R"("1,000")", R"("NaN")", R"(" TRUE ")"})
        EXPECT_TRUE(Read(json, false)) << json;
    for (const auto* json : {"false", "0", R"("0")", R"("0.0")", R"("false")"})
        EXPECT_FALSE(Read(json, true)) << json;
    for (const auto* json : {"null", R"("")", R"("yes")", "[]"})
        for (const bool defaultValue : {false, true})
            EXPECT_EQ(Read(json, defaultValue), defaultValue) << json;
}

TEST(DictionaryUtility, ConvertsNumbersOrGivesTheDefault)
{
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The text "12.5" is not
    // rounded but refused.
    for (auto [json, number] :
         {std::pair{"7", 7}, {"2.5", 2}, {"3.5", 4}, {"true", 1}, {R"(" 12 ")", 12}, {"-2147483648", INT_MIN}})
        EXPECT_EQ(Read(json, -1), number) << json;
    for (const auto* json : {R"("12.5")", R"("abc")", "2147483648", "1e300", "null", "{}"})
        EXPECT_EQ(Read(json, -1), -1) << json;
    for (auto [json, number] : {std::pair{"0.35", 0.35f}, {R"("1e3")", 1000}, {"2", 2}, {"1e300", -1}, {"null", -1}})
        EXPECT_EQ(Read(json, -1.0f), number) << json;
}

TEST(DictionaryUtility, TellsAStoredNullFromAMissingKey)
{
    for (auto [json, text] :
         {std::pair{"15", "15"}, {"0.5", "0.5"}, {"true", "True"}, {"null", ""}, {"[1]", "default"}})
        EXPECT_EQ(Read<std::string>(json, "default"), text) << json;
    EXPECT_EQ(Read<std::optional<std::string>>("null", "default"), std::nullopt);
    EXPECT_EQ(Read<std::optional<std::string>>("[]", "default"), "default");
    EXPECT_EQ(Read<Json>("null", 5), nullptr);
    EXPECT_EQ(Read<Json>("[1]", 5), Json::array({1}));
    // An array that merely contains the text "key" counts as lacking the key, as a null does.
    for (const Json& dictionary : {Json(), Json::object(), Json::array({"key"})})
        EXPECT_EQ(DictionaryUtility::GetValue(dictionary, "key", "default"), "default");
}

TEST(DictionaryUtility, MergesShallowlyAndKeepsTheOrder)
{
    auto destination = Json::parse(R"({"b":{"y":2},"c":3})");
    DictionaryUtility::Merge(destination, Json::parse(R"({"a":1,"b":{"x":1}})"));
    // The inner y is gone because b is replaced whole, yet b keeps its place and the new a goes
    // last.
    EXPECT_EQ(destination.dump(), R"({"b":{"x":1},"c":3,"a":1})");
    EXPECT_THROW(DictionaryUtility::Merge(destination, nullptr), Engine::ArgumentException);
}

}
}
