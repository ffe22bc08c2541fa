#include "LoggedIn.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "vessra/services/auth/CredentialStore.h"
#include "vessra/services/queries/UserAttributeGetter.h"
#include "vessra/services/remoteconfig/VessraConfigProvider.h"

namespace Corvana::Vessra::Api
{
namespace
{

using Testing::AwaitBackend;

class EveryWire : public testing::WithParamInterface<Backend::Wire>, public Testing::LoggedIn
{
protected:
    EveryWire() : LoggedIn(GetParam())
    {
        for (const char* name : {"Levels", "Levels2"})
            backend.SetTable(name, 99, {{"list", {{{"id", 1}, {"balls", 44}}}}});
    }

    void SendChanges(int coins)
    {
        Attributes().coins().SetValue(coins);
        Attributes().socialBlob().SetValue(std::string("{\"name\":\"Zoë\"}"));
        Attributes().NoAds().SetValue(true);
        Engine::FrameLoop::Step(VessraApiUserAttributeBase::RequestDelay + Engine::FrameLoop::FRAME);
        ASSERT_TRUE(AwaitBackend([&] { return backend.Attribute(USER, "coins") == coins; }));
    }
};

TEST_P(EveryWire, AttributesGoOutAndComeBack)
{
    GetAll();
    EXPECT_EQ(Attributes().regTS().GetValue(), Engine::Time::UnixSeconds());
    SendChanges(120);
    EXPECT_EQ(backend.Requests("attr.setMulti").size(), 1u);

    Start();
    GetAll();
    EXPECT_EQ(Attributes().coins().GetValue(), 120);
    EXPECT_EQ(Attributes().socialBlob().GetValue(), "{\"name\":\"Zoë\"}");
    EXPECT_TRUE(Attributes().NoAds().GetValue());

    // HTTPS hears of a push with the next reply.
    backend.SetAttribute(USER, "skips", 9);
    context->Api().UserAttr().Get("coins");
    EXPECT_TRUE(AwaitBackend([&] { return Attributes().skips().GetValue() == 9; }));
}

TEST_P(EveryWire, AnotherAccountsAttributesCanBeRead)
{
    const int other = static_cast<int>(backend.CreateAccount("fb", "friend"));
    backend.SetAttribute(other, "coins", 77);
    std::vector<std::string> heard;

    UserAttributeGetter(&context->Communicator())
        .GetUserAttributes("fb", "friend", {"coins", "unknown"}, [&](const auto&, const VessraObjectPtr& values) {
            heard.push_back(OrEmpty(values).ToJSONString());
        });
    UnauthorizedUserAttributeGetter(&context->Communicator())
        .GetUserAttribute("fb", "friend", "coins", [&](const auto&, const auto& name, const auto&, const auto& value) {
            heard.push_back(fmt::format("{} has {}", name, TypeConverter::Convert<int>(value)));
        });
    context->Api().UserAttr().GetPublic({}, {}, other, {}, [&](const auto&, const std::vector<UserAttribute>& all) {
        heard.push_back(fmt::format("{} attributes", all.size()));
    });

    ASSERT_TRUE(AwaitBackend([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, testing::UnorderedElementsAre(R"({"coins":77})", "Player 2 has 77", "26 attributes"));
}

TEST_P(EveryWire, AConnectionLoadsTheTables)
{
    ASSERT_TRUE(AwaitBackend([&] { return context->Tables().Loaded(); }));
    EXPECT_EQ(context->Tables().Levels2().LoadedFrom(), VessraTableBase::LoadingLocation::Network);
    EXPECT_EQ(context->Tables().Levels2()[1]->balls, 44);
}

TEST_P(EveryWire, ConfigurationStringsArrive)
{
    backend.SetConfigStrings({{"hint_round", "4"}}, Engine::Json::array({{{"stringID", "speed"}, {"variantID", 2}}}));
    Framework::VessraConfigProvider provider("bingo");
    std::optional<bool> fetched;
    provider.Fetch([&](bool result) { fetched = result; });

    ASSERT_TRUE(AwaitBackend([&] { return fetched.has_value(); }));
    EXPECT_EQ(provider.GetConfigValue("hint_round", 0), "4");
    EXPECT_EQ(provider.GetConfigValue("test_speed", 0), "test_speed_Variant2");
}

TEST_P(EveryWire, TheLogArrivesWholeAndHoldsNoSecret)
{
    // It subscribes after the recorder, so a line that it holds has been recorded, whichever thread wrote it.
    const Testing::LogCapture sinceLogin;
    GetAll();
    SendChanges(120);
    const std::vector<std::string> lines = sinceLogin.Lines();
    ASSERT_TRUE(Testing::Await(context->LogReporter().SendAsync(), Engine::Seconds::zero()));

    std::vector<std::string> uploaded;
    for (const auto& record : backend.UploadedLog(USER))
        uploaded.push_back(record.at("msg"));
    EXPECT_THAT(uploaded, testing::Contains(testing::StartsWith("[LogReporter] New")));
    EXPECT_THAT(uploaded, testing::Contains(testing::HasSubstr("auth.registerAndLogin")));
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_THAT(uploaded, testing::Contains(line));

    // The second login is the one that sends the password.
    std::vector<std::string> secrets = {backend.ClientKey(), CredentialStore(0).Password()};
    Start();
    GetAll();
    ASSERT_EQ(tokens.size(), 2u);
    secrets.insert(secrets.end(), tokens.begin(), tokens.end());

    std::string kept = Engine::Json(log.Lines()).dump() + Engine::Json(backend.UploadedLog(USER)).dump();
    ASSERT_TRUE(Engine::Preferences::Save());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(storage.Path()))
        kept += Engine::ReadFile(entry.path()).value_or("");
    for (const std::string& secret : secrets)
        EXPECT_EQ(kept.find(secret), kept.npos) << secret;
}

INSTANTIATE_TEST_SUITE_P(, EveryWire, testing::ValuesIn(Testing::EVERY_WIRE), testing::PrintToStringParamName());

}
}
