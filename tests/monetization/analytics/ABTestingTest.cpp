/*
 * Checks how A/B tests are read from JSON and how a device gets its variation. A seed, by default
 * taken from the device, is turned into bytes, and a byte picks a variation by weight. The exact
 * numbers are pinned because a change in the hash or the draw would move players to other
 * variations. The added tests and the device's facts are global, so a case that touches them
 * begins with a `Restorer`.
 */
#include "monetization/analytics/abtesting/ABTesting.h"

#include "engine/core/platform/Platform.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

using testing::ElementsAre;
using testing::StartsWith;

/// Forgets the tests that a case added, and gives the device back its facts.
struct Restorer
{
    ~Restorer()
    {
        ABTesting::Reset();
        Engine::Platform::Install(device);
    }
    // Copied when the `Restorer` is made, so it has to be declared before a case installs other
    // facts.
    Engine::DeviceFacts device = Engine::Platform::Device();
};

ABTestData WithProbabilities(const std::vector<double>& probabilities)
{
    ABTestData data{.Name = "pace"};
    for (const double probability : probabilities)
        data.Variations.push_back({.Value = std::to_string(data.Variations.size()), .Probability = probability});
    return data;
}

TEST(ABTesting, TheDrawNeverChanges)
{
    const auto firstBytes = [](int seed) {
        const RandomBytes bytes = DrawBytes(seed);
        return std::vector<int>(bytes.begin(), bytes.begin() + 3);
    };
    // Each byte is the low eight bits of a larger number: 1559595546 & 255 is 26.
    EXPECT_THAT(firstBytes(0), ElementsAre(1559595546 & 255, 1755192844 & 255, 1649316166 & 255));
    EXPECT_THAT(firstBytes(-42), ElementsAre(1434747710 & 255, 302596119 & 255, 269548474 & 255));
    // The lowest int has no positive counterpart, so negating it would overflow; it draws as the
    // highest instead.
    EXPECT_EQ(DrawBytes(std::numeric_limits<int>::min()), DrawBytes(std::numeric_limits<int>::max()));

    // The hash runs two lanes that both start at 5381 and take the text's UTF-16 units in turn.
    // Each step multiplies by 33 and mixes in one unit; in "aЖc" the first lane takes `a` and `c`,
    // the second Ж. The sums wrap at 32 bits.
    const auto lanes = [](std::uint32_t first, std::uint32_t second) { return first + second * 1566083941u; };
    constexpr std::uint32_t STEP = 5381 * 33;
    EXPECT_EQ(TextHash(""), lanes(5381, 5381));
    EXPECT_EQ(TextHash("aЖc"), lanes(((STEP ^ 'a') * 33) ^ 'c', STEP ^ 0x416));
    // The emoji is two UTF-16 units, one for each lane.
    EXPECT_EQ(TextHash("😀"), lanes(STEP ^ 0xD83D, STEP ^ 0xDE00));
    // A zero character ends the text, even inside a longer view.
    EXPECT_EQ(TextHash(std::string_view("a\0b", 3)), TextHash("a"));
}

TEST(ABTesting, ProbabilitiesAreMadeToAddUpToOne)
{
    // Zeros share what the others leave: 0.6 leaves 0.4, so two zeros get 0.2 each, while 1 leaves
    // nothing. A 30 is read as a percentage and leaves 0.7. Without zeros the values are scaled,
    // as 0.1 / 0.4 = 0.25.
    const std::pair<std::vector<double>, std::vector<double>> cases[] = {
        {{0, 0}, {0.5, 0.5}},           {{2, 2}, {0.5, 0.5}},  {{0.1, 0.3}, {0.25, 0.75}},
        {{0.6, 0, 0}, {0.6, 0.2, 0.2}}, {{30, 0}, {0.3, 0.7}}, {{1, 0}, {1, 0}}};
    for (const auto& [given, expected] : cases)
    {
        ABTestData data = WithProbabilities(given);
        ABTest::ValidateProbabilities(data);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(data.Variations[i].Probability, expected[i], 1e-9) << testing::PrintToString(given);
    }
}

TEST(ABTesting, TheDrawnByteChoosesByWeight)
{
    // The weights cut the 256 values at 64 and 192, and a byte on a cut belongs to the upper
    // variation. All bytes are filled alike, so it does not matter which one is read.
    for (const auto& [byte, index] : {std::pair{0, 0}, {63, 0}, {64, 1}, {191, 1}, {192, 2}, {255, 2}})
    {
        RandomBytes bytes;
        bytes.fill(static_cast<std::uint8_t>(byte));
        ABTest test(WithProbabilities({25, 50, 25}));
        test.Initialize(bytes);
        EXPECT_EQ(test.CurrentVariationIndex(), index) << byte;
    }
}

TEST(ABTesting, ADeviceKeepsItsVariationAndDevicesSpreadByWeight)
{
    const Restorer restorer;
    ABTesting::AddFromJson(R"([{"name": "pace", "variations": [{"value": "slow", "probability": 0.25},
                                                               {"value": "fast", "probability": 0.75}]}])");
    const auto valueOn = [](int device) {
        Engine::Platform::Install(Engine::DeviceFacts{.UniqueIdentifier = "device-" + std::to_string(device)});
        ABTesting::InitializeTests();
        return ABTesting::Tests().front().Value();
    };
    std::string initials;
    for (int device = 0; device < 1000; ++device)
        initials += valueOn(device).front();
    // Chance alone would spread this count by about 14 around 250, so 50 is a wide margin; the
    // draw is fixed, so the count is the same in each run.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(initials, 's')), 250, 50);
    EXPECT_EQ(initials.substr(0, 24), "sfffffsfffffffffffffssss") << "players would change variation with this build";
}

TEST(ABTesting, KeepsTheValidTestsBeforeAFault)
{
    const Restorer restorer;
    const Testing::LogCapture log;
    for (const char* text : {"", "null", "[]", "{}", "[{"})
        ABTesting::AddFromJson(text);
    // Names of keys match in any case and with spaces around them. A test left with fewer than two
    // usable variations, or without a name, is dropped. The number as a value in "faulty" ends the
    // reading, so the test after it is not added, but "kept" stays.
    ABTesting::AddFromJson(R"([7,
        {" NAME ": "kept", "Active": "FALSE", "variations": [{"value": "a", "probability": "0"}, 1, {"VALUE": "b"}]},
        {"name": "one value", "variations": [{"value": "a"}, {"name": "blank", "value": ""}]},
        {"variations": [{"value": "a"}, {"value": "b"}]},
        {"name": "faulty", "variations": [{"value": 1}, {"value": 2}]},
        {"name": "never read", "variations": [{"value": "a"}, {"value": "b"}]}])");

    ASSERT_EQ(ABTesting::Tests().size(), 1u);
    EXPECT_EQ(ABTesting::Tests()[0].Name(), "kept");
    for (int seed = 0; seed < 20; ++seed)
    {
        // If the test were active, its two variations would weigh 0.5 each, and twenty seeds would
        // hardly all draw "a".
        ABTesting::InitializeTests(seed);
        EXPECT_EQ(ABTesting::Tests()[0].Value(), "a") << "an inactive test stays on its first variation";
    }
    EXPECT_THAT(log.Errors(),
                ElementsAre(StartsWith("Invalid AB tests json: "), StartsWith("Invalid AB tests json: "),
                            "Invalid variation value. blank", StartsWith("Failed to parse AB tests json: ")));
}

}
}
