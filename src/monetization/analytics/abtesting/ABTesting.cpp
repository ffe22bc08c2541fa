/*
 * Reads A/B tests from JSON into one list for the whole process and draws a variation for each.
 * Parsing accepts loosely typed values, and an unusable value is thrown as a format error that
 * `AddFromJson` catches and logs. Tests are added first and drawn afterwards. Adding appends, so
 * loading the same text twice without `Reset` holds its tests twice.
 */
#include "monetization/analytics/abtesting/ABTesting.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/platform/Platform.h"

#include <utility>

namespace Corvana::Framework
{

namespace
{
using Engine::Json;

// `Tests` hands out a reference to this list, so references to its elements do not survive adding
// tests or `Reset`.
std::vector<ABTest> tests;

// Makes " Name " and "name" the same key.
std::string Normalized(std::string_view key)
{
    return Engine::ToLower(Engine::Trim(key));
}

[[noreturn]] void Reject(const Json& value, std::string_view kind)
{
    throw Engine::FormatException(Engine::Format("{0} is not {1}", Engine::ToJsonText(value), kind));
}

std::optional<std::string> ReadText(const Json& value)
{
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        Reject(value, "text");
    return value.get<std::string>();
}

// Null is 0, true is 1 and text is parsed, so "0.5" works as well as 0.5. Lists, maps and other
// text are rejected.
double ReadNumber(const Json& value)
{
    if (value.is_null())
        return 0;
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number())
        return value.get<double>();
    if (const auto number = value.is_string() ? Engine::ParseDouble(value.get<std::string>()) : std::nullopt)
        return *number;
    Reject(value, "a number");
}

bool ReadFlag(const Json& value)
{
    // Values other than text follow the number rules: 0 and null are false, and 2 is true.
    if (!value.is_string())
        return ReadNumber(value) != 0;
    if (const auto flag = Engine::ParseBool(value.get<std::string>()))
        return *flag;
    Reject(value, "true or false");
}
}

const std::vector<ABTest>& ABTesting::Tests()
{
    return tests;
}

void ABTesting::AddFromJson(std::string_view json)
{
    const std::optional<Json> list = Engine::ParseJson(json);
    // Blank text and a JSON null mean that there are no tests, which is not logged as an error.
    if (Engine::IsBlank(json) || (list && list->is_null()))
        return;
    if (!list || !list->is_array())
    {
        Engine::Console::Error(Engine::Format("Invalid AB tests json: {0}", list ? "not a list" : "malformed text"));
        return;
    }

    // One rejected value ends the reading of the list: tests before it stay, while its own test
    // and those after it are not added.
    try
    {
        for (const Json& element : *list)
            if (auto data = element.is_object() ? ParseTestData(element) : std::nullopt)
                tests.emplace_back(std::move(*data));
    }
    catch (const Engine::FormatException& error)
    {
        Engine::Console::Error(Engine::Format("Failed to parse AB tests json: {0}", error.what()));
    }
}

void ABTesting::Reset()
{
    tests.clear();
}

void ABTesting::InitializeTests()
{
    // The seed comes from the device's identifier, so it stays the same for as long as that does.
    InitializeTests(static_cast<int>(TextHash(Engine::Platform::Device().UniqueIdentifier)));
}

void ABTesting::InitializeTests(int userId)
{
    // The tests share one block of bytes, and each picks its own byte by its hash.
    const RandomBytes bytes = DrawBytes(userId);
    for (ABTest& test : tests)
        test.Initialize(bytes);
}

std::optional<ABTestData> ABTesting::ParseTestData(const Json& map)
{
    ABTestData data;
    // Keys may come in any order, and unknown ones are ignored. A "variations" value that is empty
    // or not a list is skipped, not rejected.
    for (const auto& [rawKey, value] : map.items())
    {
        const std::string key = Normalized(rawKey);
        if (key == "name")
            data.Name = ReadText(value).value_or("");
        else if (key == "active")
            data.Active = ReadFlag(value);
        else if (key == "variations" && value.is_array() && !value.empty())
            data.Variations = ParseVariations(value);
    }
    // Counted after unusable variations have been dropped, so a list of two with one empty value
    // loses the whole test. This also meets the need of `ABTest` for at least one variation.
    if (data.Name.empty() || data.Variations.size() < 2)
        return std::nullopt;
    return data;
}

std::vector<ABTestVariation> ABTesting::ParseVariations(const Json& list)
{
    std::vector<ABTestVariation> variations;
    for (const Json& element : list)
    {
        if (!element.is_object())
            continue;
        // A variation without a probability keeps 0, and `ABTest::ValidateProbabilities` later
        // gives it a share of what is left.
        ABTestVariation variation;
        for (const auto& [rawKey, value] : element.items())
        {
            const std::string key = Normalized(rawKey);
            if (key == "name")
                variation.Name = ReadText(value);
            else if (key == "value")
                variation.Value = ReadText(value).value_or("");
            else if (key == "probability")
                variation.Probability = ReadNumber(value);
        }
        // A variation with a missing or empty value is logged and left out, and the others in the
        // list are still read.
        if (variation.Value.empty())
            Engine::Console::Error("Invalid variation value. " + variation.Name.value_or(""));
        else
            variations.push_back(std::move(variation));
    }
    return variations;
}

}
