/*
 * Checks the packaged configuration against what the code expects of it. One test starts a session
 * and reads the values through the typed getters, so conversion and defaults are exercised as in
 * play. The others work on the files themselves: profiles are compared key by key with the
 * defaults, and the program's sources are searched for the names of build settings, each of which
 * must have a value.
 */
#include "engine/core/Json.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "game/round/flow/BallCaller.h"
#include "game/shell/config/AppConfig.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

namespace App
{
namespace
{

Engine::Json Packaged(const char* name)
{
    // A file that cannot be read becomes empty text, which is not valid JSON, so it is not
    // mistaken for an empty object.
    return Engine::Json::parse(Engine::ReadFile(Engine::Folders::Packaged() / name).value_or(""));
}

TEST(Configuration, SwitchesEveryFeatureOnAndGivesItsReadersWhatTheyAssume)
{
    using C = AppConfig;
    // The session comes first and stays alive to the end of the test, as the getters below are
    // read while it runs.
    Playtest::Session session;
    Playtest::Run(session, "wait-gone Preloader");

    EXPECT_FALSE(C::DevMode());
    EXPECT_FALSE(C::GetVipSubscriptionAvailable()) << "the store has no such product";
    EXPECT_TRUE(C::GetSocialButtonEnabled());
    for (const auto& feature :
         {C::GetTutorialEnabled, C::GetPredefinedGamesEnabled, C::GetFreeDaubersInCenter, C::GetNumbersPanelEnabled,
          C::GetVoiceEnabled, C::GetLuckyCharmEnabled, C::GetFortuneWheelEnabled, C::GetSkipsEnabled,
          C::GetSwitchButtonEnabled, C::GetLandsEnabled, C::GetDaubsEnabled, C::GetDaubsCollection,
          C::GetGalleryEnabledValue, C::GetSpecialOfferEnabled, C::GetSkipsOfferEnabled, C::GetAdRewardEnabled})
        EXPECT_TRUE(feature()) << feature.name;
    for (const auto& amount :
         {C::GetCountCoinsPerNumber, C::GetLandsTicketsTotal, C::GetLandsTicketsPerCard, C::GetSkipsFreeCount,
          C::GetGalleryPuzzlesPerRoundValue, C::GetHousingChestCollectionCoinsAmount, C::GetSpecialOfferRewardCoins,
          C::GetSpecialOfferDuration, C::GetSkipsOfferDuration, C::GetFortuneWheelRewardedCount, C::GetAdBreakMode})
        EXPECT_GT(amount(), 0) << amount.name;

    for (const auto& key : {C::GetBallsTimeoutsFirstArray, C::GetBallsTimeoutsArray})
    {
        // One timeout for each game speed. The size is asserted before back() is called, which
        // needs a list that is not empty.
        const auto timeouts = key().value_or(std::vector<float>());
        ASSERT_EQ(std::ssize(timeouts), BallCaller::MAX_GAME_SPEED) << key.name;
        // Sorted from longest to shortest, so a positive last element proves that all are
        // positive. Equal neighbours are accepted.
        EXPECT_TRUE(std::ranges::is_sorted(timeouts, std::greater()) && timeouts.back() > 0) << key.name;
    }

    // One number for each picture of a map, so both settings must change together.
    const auto sides = C::GetGalleryPuzzlesPerImageValue().value_or(std::vector<int>());
    EXPECT_EQ(std::ssize(sides), C::GetGalleryImagesPerMapValue());
    EXPECT_TRUE(std::ranges::all_of(sides, [](int side) { return side >= 2 && side <= 11; }));
    EXPECT_FALSE(C::GetGalleryImagesUrlsValue().value_or(std::vector<std::string>()).empty());
    const auto giftChances = C::GetCollectionItemProbabilityArray().value_or(std::vector<float>());
    EXPECT_FALSE(giftChances.empty());
    EXPECT_TRUE(std::ranges::all_of(giftChances, [](float chance) { return chance > 0 && chance <= 1; }));
    // A misspelt mode would quietly fall back to the pause popup.
    const auto panelMode = C::GetConfigValue<std::string>("ballsPanelMode");
    EXPECT_TRUE(panelMode == "Pause" || C::GetBallsPanelMode() != BallsPanelMode::Pause) << panelMode;
    EXPECT_LT(C::GetAdBreakProgressMin(), C::GetAdBreakProgressMax());
    // The two delays may be equal, which gives a fixed delay, while the progress bounds above must
    // differ.
    EXPECT_TRUE(C::GetAdBreakDelayMin() > 0 && C::GetAdBreakDelayMin() <= C::GetAdBreakDelayMax());
    EXPECT_LT(C::GetSpecialOfferDiscount(), 100);
}

TEST(Configuration, EachProfileChangesKeysThatExist)
{
    const Engine::Json defaults = Packaged("remote_config_defaults.json");
    for (const char* name : {"daily_chests.json", "ad_break_countdown.json", "ad_break_countdown_rewards.json"})
    {
        const Engine::Json profile = Packaged(name);
        // A key that is absent from the defaults fails, and so does one that repeats the default
        // value, since it would change nothing. The key's presence is tested before its value is
        // looked up.
        for (const auto& [key, value] : profile.items())
            EXPECT_TRUE(defaults.contains(key) && defaults[key] != value) << name << ": " << key;
    }
}

// A build is shipped with only the packaged settings, so each one that the code names must be there.
TEST(Configuration, PackagesEveryBuildSettingThatTheCodeNames)
{
    // Captures a literal key in any getter whose name starts with Get. A key that is put together
    // at run time has no such literal and is not checked.
    const std::regex reading(R"re(BuildSettings::Get\w*\("([\w.]+)")re");
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(CODE_SOURCES))
    {
        const std::string code = file.path().extension() == ".cpp" ? Engine::ReadFile(file).value_or("") : "";
        for (std::sregex_iterator match(code.begin(), code.end(), reading), end; match != end; ++match, ++found)
            EXPECT_FALSE(Engine::BuildSettings::Get(match->str(1)).is_null()) << match->str(1) << " in " << file;
    }
    // Without this the test would pass when the folder or the pattern yields nothing.
    EXPECT_GT(found, 0);
}
}
}
