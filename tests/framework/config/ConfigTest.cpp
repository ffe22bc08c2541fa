/*
 * Takes Config through its life with a fake provider: reading a saved copy or the packaged
 * defaults, merging delivered values, applying A/B tests, running callbacks and saving. The
 * fixture gives each case its own storage and packaged folders, and the packaged "speed", "coins"
 * and "source" show by their values where a setting came from. Loading and saving don't finish at
 * once, so the cases wait with WaitForLocalCopy or Saved before they look.
 */
#include "engine/core/ThreadPool.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "support/FakeConfig.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace Corvana::Framework;
using namespace Engine;
using testing::ElementsAre;
using Testing::FakeConfig;

namespace
{

// Hands the text of "abtests" back as the value of "speed", so one look at "speed" tells whether
// the tests ran and on what.
struct EchoTests : IABTests
{
    std::vector<ABTestChoice> Assign(const std::string& json) override { return {{"speed", json}}; }
};

struct Configuration : testing::Test, Scoped
{
    Configuration()
    {
        Folders::SetPackaged(packaged.Path());
        Write(packaged / "remote_config_defaults.json", R"({"speed": 1, "coins": 10, "source": "packaged"})");
    }
    ~Configuration() override
    {
        // Work still in the pool may use the folders, which are removed with the members after
        // this body. Overrides and the packaged folder are set through static functions and would
        // carry over into the next case.
        Testing::StepUntil(ThreadPool::IsIdle);
        Config::SetOverrides(Json::object());
        Folders::SetPackaged(packagedBefore);
    }

    // ASSERT_TRUE returns from the function it stands in, so it needs a void function and can't
    // stand in the constructor itself. After a failure the caller carries on.
    static void Write(const std::filesystem::path& file, const std::string& text)
    {
        ASSERT_TRUE(WriteFileWhole(file, text));
    }

    /// Waits until `key` has that value in the saved copy.
    bool Saved(const std::string& key, const Json& value) const
    {
        // A file that isn't there yet counts as not saved. Waiting for an idle pool as well means
        // that no later save is still under way when this returns true.
        return Testing::StepUntil([&] {
            const auto text = ReadFile(savedFile);
            return text && Json::parse(*text)[key] == value && ThreadPool::IsIdle();
        });
    }

    // Reads "speed" at the moment of the call, which shows how far the merging had come by then.
    void First(Config& config) { calls.push_back("first " + config.GetConfigValue<std::string>("speed")); }
    void Second(Config&) { calls.push_back("second"); }

    // Initialised before the constructor's body runs, so it still holds the folder that the body
    // replaces.
    const std::filesystem::path packagedBefore = Folders::Packaged();
    Testing::TempStorage storage;
    Testing::TempFolder packaged;
    const std::filesystem::path savedFile = storage / "appconfig1.0.0.json";
    std::vector<std::string> calls;
};

}

TEST_F(Configuration, ASavedCopyReplacesThePackagedDefaultsWhole)
{
    Write(savedFile, R"({"source": "saved"})");
    FakeConfig config;
    EXPECT_FALSE(config.LocalLoaded());
    config.WaitForLocalCopy();
    EXPECT_EQ(config.GetConfigValue<std::string>("source"), "saved");
    // The saved copy has no "coins"; getting -1 and not 10 shows that the packaged values aren't
    // mixed in.
    EXPECT_EQ(config.GetConfigValue("coins", -1), -1);
}

TEST_F(Configuration, AnUnusableSavedCopyGivesThePackagedDefaults)
{
    // Well-formed JSON, but 200,000 arrays deep: it has to end as a parse failure, not as a stack
    // overflow.
    const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // The flag says whether a parse failure is logged. Empty text, an empty object and null fall
    // back silently; an array, a text cut short and the deep one are logged.
    const std::pair<std::string, bool> cases[] = {
        {"", false}, {"{}", false}, {"null", false}, {"[1]", true}, {R"({"source": "sa)", true}, {deep, true},
    };
    for (const auto& [text, logged] : cases)
    {
        SCOPED_TRACE(text.substr(0, 20));
        const Testing::LogCapture log;
        Write(savedFile, text);
        FakeConfig config;
        config.WaitForLocalCopy();
        EXPECT_EQ(config.GetConfigValue<std::string>("source"), "packaged");
        EXPECT_EQ(log.Contains("[Config] Failed to parse: "), logged);
    }
}

TEST_F(Configuration, StartsEmptyAndStillFetchesWithoutAnyLocalCopy)
{
    const Testing::LogCapture log;
    DeleteFile(packaged / "remote_config_defaults.json");
    FakeConfig config;
    config.Deliver({{"coins", 5}});
    EXPECT_TRUE(log.Contains("[Config] Failed to load config from StreamingAssets"));
    EXPECT_EQ(config.GetConfigValue<int>("coins"), 5);
}

TEST_F(Configuration, TimelyValuesAreMergedAndSavedBeforeTestsAndCallbacks)
{
    // Files left under another version: the old config copy is deleted, the additional parameters
    // stay.
    Write(storage / "appconfig0.9.json", "{}");
    Write(storage / "additionalParams0.9.json", "{}");
    FakeConfig config(std::make_unique<EchoTests>());
    config.AddOnInitializedCallback(this, &Configuration::First);
    config.AddOnInitializedCallback(this, &Configuration::Second);
    // Adding First again gives up its earlier place, so it runs once and after Second.
    config.AddOnInitializedCallback(this, &Configuration::First);

    config.Deliver({{"speed", 2}, {"debug", "1"}, {"abtests", "fast"}, {"test_b", 1}, {"test_a", 1}});
    EXPECT_TRUE(config.Initialized() && config.Fetched() && config.DevMode());
    // "first fast" and not "first 2": the test's choice had replaced the delivered value before
    // the callbacks ran.
    EXPECT_THAT(calls, ElementsAre("second", "first fast"));
    EXPECT_EQ(config.GetConfigValue<int>("coins"), 10);
    // Keys come in the order of delivery, not sorted.
    EXPECT_THAT(config.GetKeysByPrefix("test_"), ElementsAre("test_b", "test_a"));

    // Config is already initialised, so this callback runs at once and makes the third entry.
    config.AddOnInitializedCallback(this, &Configuration::Second);
    EXPECT_EQ(calls.size(), 3u);

    // The file holds the delivered 2, not the "fast" that the test chose.
    EXPECT_TRUE(Saved("speed", 2));
    EXPECT_FALSE(FileExists(storage / "appconfig0.9.json"));
    EXPECT_TRUE(FileExists(storage / "additionalParams0.9.json"));
}

TEST_F(Configuration, TestsThatAreNotGivenAsTextAreIgnored)
{
    FakeConfig config(std::make_unique<EchoTests>());
    // Had EchoTests been asked, "speed" would no longer be the packaged 1.
    config.Deliver({{"abtests", Json::array({1})}});
    EXPECT_EQ(config.GetConfigValue<int>("speed"), 1);
}

TEST_F(Configuration, LateValuesChangeOnlyTheUpdatableKeys)
{
    const Testing::LogCapture log;
    FakeConfig config;
    config.WaitForLocalCopy();
    // Just over 15 s without an answer, after which Config initialises from its local values.
    FrameLoop::Advance(15.1s);
    EXPECT_TRUE(config.Initialized());

    // Once initialised, an update without "updatable_values" changes nothing and, as the count of
    // saves below shows, writes nothing.
    config.UpdateConfig({{"speed", 9}});
    EXPECT_EQ(config.GetConfigValue<int>("speed"), 1);

    // The list splits at commas and semicolons, and blanks are dropped. "coins" goes from 10 to 20
    // and "new_1" is added; "absent" has no value and is passed over, and "speed" isn't listed, so
    // it stays 1.
    config.Provider.Answer(
        Json{{"updatable_values", "coins, new_1;absent"}, {"speed", 2}, {"coins", 20}, {"new_1", true}});
    EXPECT_FALSE(config.Fetched());
    EXPECT_TRUE(log.Contains("[Config] Updated: new_1 = True"));
    ASSERT_TRUE(Saved("coins", 20));
    EXPECT_EQ(ReadFile(savedFile), R"({"speed":1,"coins":20,"source":"packaged","new_1":true})");
    EXPECT_EQ(std::ranges::count(log.Lines(), "[Config] SaveConfig"), 1);
}

TEST_F(Configuration, AsksKeyByKeyWhenTheProviderListsNothing)
{
    FakeConfig config;
    // With an empty list, Config asks for the keys it already has. That finds 30 for "coins",
    // while "unknown" isn't asked for and doesn't appear.
    config.Provider.UnlistedValues = {{"coins", 30}, {"unknown", 1}};
    config.Deliver(Json::object());
    EXPECT_EQ(config.GetConfigValue<int>("coins"), 30);
    EXPECT_THAT(config.GetKeysByPrefix(""), ElementsAre("speed", "coins", "source"));
}

TEST_F(Configuration, SavesAreWrittenInOrder)
{
    const Testing::LogCapture log;
    FakeConfig config;
    config.WaitForLocalCopy();
    // No answer or time-out has come yet, so these updates need no "updatable_values". Each one
    // saves, and the file must end with 10, which it wouldn't if an earlier save could overtake a
    // later one.
    for (int coins = 1; coins <= 10; ++coins)
        config.UpdateConfig({{"coins", coins}});
    ASSERT_TRUE(Saved("coins", 10));
    EXPECT_EQ(std::ranges::count(log.Lines(), "[Config] SaveConfig"), 10);
}

TEST_F(Configuration, AFailedSaveIsLoggedAndChangesNothingInMemory)
{
    const Testing::LogCapture log;
    // A folder with something in it stands where the file belongs, so the save can't succeed.
    std::filesystem::create_directories(savedFile / "in the way");
    FakeConfig config;
    config.Deliver({{"coins", 5}});
    EXPECT_TRUE(Testing::StepUntil([&] { return log.Contains("[Config] Failed to save: "); }));
    EXPECT_EQ(config.GetConfigValue<int>("coins"), 5);
}

TEST_F(Configuration, OverridesWinOverEverySourceAndAreNeverSaved)
{
    Config::SetOverrides({{"speed", 7}, {"vessraDev", true}});
    FakeConfig config(std::make_unique<EchoTests>());
    // "speed" is 2 as delivered, "3" after the test and 7 through the override; the file gets the
    // 2.
    config.Deliver({{"speed", 2}, {"abtests", "3"}, {"vessraUdpPort", 16}, {"vessraHttpUrls", "x"}});
    EXPECT_EQ(config.GetConfigValue<int>("speed"), 7);
    EXPECT_EQ(config.GetVessraConfig().dump(), R"({"vessraUdpPort":16,"vessraDev":true})");
    EXPECT_TRUE(Saved("speed", 2));
}

TEST_F(Configuration, MatchingAttributionHoldsInitialisationForASecondFetch)
{
    // "campaign" is the name sent with the second fetch, and "source" the key whose value goes
    // with it, here "packaged".
    FakeConfig config(nullptr, Config::ModifiableParameter{"campaign", "source"});
    config.AddOnInitializedCallback(this, &Configuration::Second);
    config.WaitForLocalCopy();

    config.SetAttribution({{"network", "organic"}, {"clicks", 3}});
    // The organic attribution doesn't match, and this preference holds back even one that does, so
    // no parameters have been sent by the check below.
    Preferences::SetInt("Config.DisableFetchWithParams", 1);
    config.SetAttribution({{"network", "pre-packaged-ads"}});
    EXPECT_FALSE(config.Provider.AdditionalParams());

    Preferences::DeleteAll();
    config.SetAttribution({{"network", "pre-packaged-ads"}});
    EXPECT_EQ(config.Provider.AdditionalParams()->dump(), R"({"campaign":"packaged"})");
    // Longer than the 15 s after which Config would otherwise initialise; the second fetch still
    // holds it.
    FrameLoop::Advance(16s);
    EXPECT_FALSE(config.Initialized());

    config.Provider.Answer(Json{{"coins", 99}});
    EXPECT_THAT(calls, ElementsAre("second"));
    EXPECT_EQ(config.GetConfigValue<int>("coins"), 99);

    // After initialisation even a matching attribution starts no further fetch.
    config.SetAttribution({{"network", "pre-packaged-ads"}});
    EXPECT_FALSE(config.Provider.IsFetching());
}
