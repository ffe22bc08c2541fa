#include "engine/storage/Preferences.h"
#include "engine/storage/ProtectedStore.h"
#include "monetization/platform/social/SocialNetworkProvider.h"
#include "sdk/local/StandIns.h"
#include "support/ScriptedContext.h"
#include "support/Stepping.h"
#include "vessra/core/config/VessraPrefs.h"
#include "vessra/services/auth/bindings/DefaultBindings.h"
#include "vessra/services/auth/fetchers/AdvertisingIdAuthFetcher.h"
#include "vessra/services/auth/fetchers/DeviceIdFetcher.h"

namespace
{

using namespace Corvana::Vessra;
using Engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Login : public Testing::ScriptedContext
{
protected:
    Login()
    {
        sdks.AdvertisingId.Id = "0000-0000";
        Auth().LoginSucceeded.Add(scope, [this] { ++logins; });
    }

    // A player logged in to the social network would be so in the next case too, before its bindings start. The jobs
    // that read the stand-ins end before the stand-ins go.
    ~Login() override
    {
        Engine::FrameLoop::ShutDown();
        context.reset();
        Corvana::Social::SocialNetworkProvider::DeleteInstance();
        Sdk::Local::StandIns::Uninstall();
    }

    void AwaitRegistration()
    {
        ASSERT_TRUE(Testing::StepUntil([&] { return !Sent("auth.registerAndLogin").empty(); }, {}));
    }

    Sdk::Local::StandIns& sdks = Sdk::Local::StandIns::Install();
    int logins = 0;
};

TEST_F(Login, RegistersWithTheDevicesIdsAndSucceedsOnlyOnceItHasTheCredentials)
{
    sdks.AdvertisingId.Id = "ad-1";
    Connect();
    AwaitRegistration();
    EXPECT_EQ(SentData("auth.registerAndLogin")["auths"],
              Json::parse(R"([{"provider": "dvid", "login": "0device"}, {"provider": "adid", "login": "0ad-1"}])"));

    Push("user.login", "ok", {{"id", 7}});
    EXPECT_EQ(logins, 0);
    Answer("auth.registerAndLogin", "ok",
           Json::parse(R"({"uid": "u", "password": "p", "registrationDone": true, "id": 7,
        "name": "Robin", "authsBinded": [{"provider": "dvid"}, 3, {"provider": "adid"}, {"provider": "other"}]})"));
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(Auth().JustRegistered());
    EXPECT_EQ(Auth().UserName(), "Robin");
    EXPECT_EQ(credentials.Password(), "p");
    EXPECT_EQ(Preferences::GetInt(VessraPrefs::GetAuthBindDone(0) + "other"), 1);
    EXPECT_THAT(Sent("auth.exists"), IsEmpty());
}

TEST_F(Login, SendsTheStoredCredentialsInOneBatchWithWhatHandlersAdd)
{
    context->Config().SetLoginParameters(VessraObject::Make({{"lang", "de"}}));
    Auth().LoginRequested.Add(scope, [] { throw std::runtime_error("broken"); });
    Auth().LoginRequested.Add(scope, [this] { context->Api().Vars().GetAll(); });
    BeginLogin();

    EXPECT_EQ(SentData("user.login"), (Json{{"lang", "de"},
                                            {"login", "l0g1n"},
                                            {"auth", "p4ssw0rd"},
                                            {"version", 6},
                                            {"appInfo", context->Config().AppInfo()},
                                            {"flagAutoJoinRoom", true},
                                            {"flagCanAck", true},
                                            {"flagCanPack", true},
                                            {"ckey", "cl13nt-k3y"}}));
    EXPECT_THAT(Sent("vars.getAll"), SizeIs(1));
    EXPECT_EQ(wire->sends, 1);
    EXPECT_FALSE(Communicator().BatchMode());
    EXPECT_EQ(context->Config().LoginParameters()->Count(), 1);
}

TEST_F(Login, IsRetriedFourTimesWhileThePlayerIsOnlineElsewhere)
{
    BeginLogin();
    for (std::size_t attempt = 1; attempt <= 4; ++attempt)
    {
        Answer("user.login", attempt % 2 ? "userOnline" : "logoutInProgress");
        Advance(static_cast<double>(attempt) - 0.1);
        EXPECT_THAT(Sent("user.login"), SizeIs(attempt));
        Advance(0.2);
    }
    Answer("user.login", "userOnline");
    EXPECT_FALSE(Communicator().Connected());
    EXPECT_FALSE(log.Contains("Unexpected error code"));
}

TEST_F(Login, GivesUpTheCredentialsOnlyWhenTheBackendRejectsThem)
{
    BeginLogin();
    Answer("user.login", "gameServersOffline");
    EXPECT_FALSE(Communicator().Connected());
    EXPECT_THAT(log.Errors(),
                testing::Contains(testing::HasSubstr("user.login - Unexpected error code: gameServersOffline")));

    Connect();
    Answer("user.login", "loginDataWrong");
    EXPECT_EQ(credentials.Login() + credentials.Password(), "");
    AwaitRegistration();
    EXPECT_THAT(SentData("auth.registerAndLogin")["auths"], SizeIs(1)) << "an all-zero advertising id is nobody's";
    Answer("auth.registerAndLogin", "banned");
    EXPECT_TRUE(Communicator().Connected());
    EXPECT_EQ(logins, 0);
}

TEST_F(Login, SucceedsAfterARegistrationWasCutOff)
{
    Connect();
    AwaitRegistration();
    Drop();
    BeginLogin();
    Answer("user.login");
    EXPECT_EQ(logins, 1);
}

TEST_F(Login, TakesOverWhatAnEarlierVersionLeftInThePreferences)
{
    Preferences::SetString(VessraPrefs::GetAuthUID(0), "old-login");
    Preferences::SetString(VessraPrefs::GetAuthKey(0), "old-password");
    Preferences::SetString(VessraPrefs::GetLoginUserID(0), "42");
    Connect();
    EXPECT_EQ(SentData("user.login")["auth"], "old-password");
    EXPECT_EQ(Auth().UserID(), 42);

    storage.Reopen();
    EXPECT_FALSE(Preferences::HasKey(VessraPrefs::GetAuthKey(0)));
    EXPECT_EQ(Engine::ProtectedStore::Get(VessraPrefs::GetAuthKey(0)), "old-password");
    EXPECT_EQ(Preferences::GetInt(VessraPrefs::GetLoginUserID(0)), 42);
}

TEST_F(Login, ARestoreTokenReplacesTheCredentialsOnlyByUsableOnes)
{
    LogIn();
    std::vector<bool> results;
    Auth().ClaimRestoreToken("token", [&](bool restored) { results.push_back(restored); });
    Answer("auth.restore");
    EXPECT_EQ(credentials.Login(), "l0g1n");

    Auth().ClaimRestoreToken("token", [&](bool restored) { results.push_back(restored); });
    Answer("auth.restore", "ok", {{"uid", "u"}, {"password", "p"}});
    EXPECT_EQ(credentials.Login(), "u");
    EXPECT_EQ(Auth().UserID(), 0);
    EXPECT_THAT(results, ElementsAre(false, true));
}

class Bindings : public Login
{
protected:
    Bindings()
    {
        BeginLogin();
        Answer("user.login", "ok", {{"id", 7}});
    }

    AuthBinding& Device() const { return *Auth().FindBinding<DeviceIdBinding>(); }
};

TEST_F(Bindings, AFreeIdIsBoundWithoutThePrefixAndRemembered)
{
    Answer("auth.exists", "noSuchAuth");
    EXPECT_EQ(SentData("auth.bind"), (Json{{"ckey", "cl13nt-k3y"},
                                           {"provider", "dvid"},
                                           {"login", "device"},
                                           {"loginInt", "l0g1n"},
                                           {"authInt", "p4ssw0rd"}}));
    Answer("auth.bind");
    EXPECT_EQ(Preferences::GetInt(Device().BindDonePrefsKey()), 1);
    EXPECT_FALSE(log.Contains("p4ssw0rd"));

    Auth().ClearAllBindings();
    EXPECT_FALSE(Preferences::HasKey(Device().BindDonePrefsKey()));
}

TEST_F(Bindings, AnIdOfThisAccountNeedsNoBinding)
{
    EXPECT_EQ(SentData("auth.exists")["userID"], 7);
    Answer("auth.exists", "ok", {{"isSame", true}});
    EXPECT_TRUE(Device().IsBindDone());
    EXPECT_THAT(Sent("auth.bind"), IsEmpty());
}

TEST_F(Bindings, AnIdOfAnotherAccountIsReportedOrTakenOver)
{
    std::vector<std::string> collisions;
    Auth().AccountBindingCollision.Add(scope, [&](AuthBinding& binding, const std::string& name) {
        collisions.push_back(binding.ProviderId() + name);
    });
    Answer("auth.exists", "ok", {{"name", "Kim"}});
    EXPECT_THAT(Sent("auth.bind"), IsEmpty());

    Auth().SetAutomaticallyBindCollisions(true);
    Device().CheckAuthExists(nullptr);
    Answer("auth.exists", "ok", {{"name", "Kim"}});
    Answer("auth.bind", "refused");
    EXPECT_FALSE(Device().IsBindDone());
    EXPECT_THAT(collisions, ElementsAre("dvidKim"));
}

TEST_F(Bindings, StartOnlyAfterTheFirstLogin)
{
    Drop();
    Connect();
    Answer("user.login");
    EXPECT_EQ(logins, 2);
    EXPECT_THAT(Sent("auth.exists"), IsEmpty());
}

TEST_F(Bindings, WaitForIdentitiesThatTurnUpLater)
{
    Advance(1);
    Auth().GetBinding<StoreAccountBinding>()->Fetcher()->SetValue("buyer");
    Advance(0.2);
    EXPECT_EQ(SentData("auth.exists")["provider"], "amzn");

    Corvana::Social::SocialNetworkProvider::Instance().Init({}, {});
    Advance(1);
    sdks.Social.LogIn();
    Advance(1);
    EXPECT_EQ(SentData("auth.exists")["login"], sdks.Social.UserId);
    Answer("auth.exists", "noSuchAuth");
    EXPECT_EQ(SentData("auth.bind")["auth"], sdks.Social.TokenText);
    EXPECT_FALSE(log.Contains(sdks.Social.TokenText));
}

TEST_F(Bindings, LeadToTheirAccountThoughTheContextIsDestroyedOnTheWay)
{
    bool restarted = false;
    Auth().ReloginTo(Device(), [this] { context.reset(); }, [&] { restarted = true; });
    Answer("auth.reset", "ok", {{"uid", "u"}, {"password", "p"}});
    EXPECT_EQ(credentials.Login(), "u");
    EXPECT_FALSE(Preferences::HasKey(VessraPrefs::GetAuthBindDone(0) + "dvid"));
    Advance(0.9);
    EXPECT_FALSE(restarted);
    Advance(0.2);
    EXPECT_TRUE(restarted);
}

TEST(AdvertisingId, NeedsAWordCharacterOtherThanZero)
{
    for (auto [id, valid] : {std::pair{"", false}, {"0000-0000", false}, {"0000-000a", true}, {"00_0", true}})
        EXPECT_EQ(AdvertisingIdAuthFetcher::CheckAdvertisingIdValid(id), valid) << id;
}

class DeviceId : public testing::TestWithParam<std::pair<std::string, std::string>>
{
};

TEST_P(DeviceId, IsTheIdentifierOrItsHashWhenTooLong)
{
    const Testing::InstalledDevice device{{.UniqueIdentifier = GetParam().first}};
    const Testing::ServicesUninstalled services;
    Api::VessraApiContextFactory().CreateContext(0);

    std::optional<std::string> id;
    DeviceIdFetcher().Fetch(true, [&](const std::string& fetched) { id = fetched; });
    EXPECT_EQ(id, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    , DeviceId,
    testing::Values(std::pair<std::string, std::string>("n/a", ""),
                    std::pair(std::string(64, 'a'), std::string(64, 'a')),
                    std::pair(std::string(65, 'a'),
                              std::string("635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"))));

}
