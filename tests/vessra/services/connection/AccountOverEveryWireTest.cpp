#include "engine/storage/Preferences.h"
#include "monetization/analytics/BasicAnalyticsTracker.h"
#include "monetization/analytics/product/ProductAnalyticsTracker.h"
#include "sdk/local/StandIns.h"
#include "sdk/local/Trackers.h"
#include "support/FakeConfig.h"
#include "support/InstalledServices.h"
#include "support/LogCapture.h"
#include "support/PatientBackend.h"
#include "vessra/api/context/VessraApiContextFactory.h"
#include "vessra/services/auth/bindings/DefaultBindings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Corvana::Vessra;
using Testing::AwaitBackend;
using testing::IsEmpty;
using testing::SizeIs;

/// The whole client against the local backend.
class Account : public testing::TestWithParam<Backend::Wire>
{
protected:
    Account()
    {
        Sdk::Local::StandIns::Install().AdvertisingId.Id.reset();
        backend.CreateAccount("dvid", "somebody else's device");
    }

    void TearDown() override
    {
        Engine::FrameLoop::ShutDown();
        context.reset();
        Sdk::Local::StandIns::Uninstall();
        EXPECT_THAT(log.Exceptions(), IsEmpty());
    }

    bool Launch()
    {
        context = Api::VessraApiContextFactory().CreateContext(0);
        context->Config().Initialize(backend.Project(), backend.ConfigFor(GetParam()));
        context->Auth().LoginSucceeded.Add(scope, [this] { loggedIn = true; });
        loggedIn = false;
        context->Communicator().Start();
        return AwaitBackend([&] { return loggedIn; });
    }

    /// Asks the backend as the logged-in player.
    int Coins()
    {
        std::optional<int> coins;
        context->Api().UserAttr().Get(
            "coins", {}, {}, 0,
            [&](auto&, auto&, auto&, auto&, int, const VessraValue& value) { coins = value.As<int>().value_or(-1); });
        EXPECT_TRUE(AwaitBackend([&] { return coins.has_value(); }));
        return coins.value_or(-1);
    }

    const Testing::InstalledDevice device{{.UniqueIdentifier = "device"}};
    const Testing::ServicesUninstalled services;
    Testing::LogCapture log;
    Testing::PatientBackend backend;
    std::optional<Testing::TempStorage> storage{std::in_place};
    std::shared_ptr<Api::VessraApiContext> context;
    bool loggedIn = false;
    Engine::Scope scope;
};

TEST_P(Account, IsRegisteredThenLoggedIntoThenRecoveredByTheDevice)
{
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(context->Auth().JustRegistered());
    EXPECT_EQ(context->Auth().UserID(), 2);
    backend.SetAttribute(2, "coins", 350);

    context.reset();
    storage->Reopen();
    ASSERT_TRUE(Launch());
    EXPECT_THAT(backend.Requests("auth.registerAndLogin"), SizeIs(1));
    EXPECT_THAT(backend.Requests("user.login"), SizeIs(1));
    EXPECT_EQ(Coins(), 350);

    context.reset();
    storage.emplace();
    ASSERT_TRUE(Launch());
    EXPECT_THAT(backend.Requests("auth.registerAndLogin"), SizeIs(2));
    EXPECT_FALSE(context->Auth().JustRegistered());
    EXPECT_EQ(context->Auth().UserID(), 2);
    EXPECT_EQ(Coins(), 350);

    for (const Backend::Request& request : backend.Requests())
        EXPECT_EQ(request.wire, GetParam()) << request.type;
}

TEST_P(Account, LeavesNoSecretInTheLogTheJournalOrThePreferences)
{
    const auto journal = Sdk::Local::InstallTrackers(storage->Path()).Journal;
    Testing::FakeConfig config;
    Corvana::Framework::BasicAnalyticsTracker hub;
    hub.RegisterTracker(std::make_shared<Corvana::Framework::ProductAnalyticsTracker>("key", true));
    hub.Initialize(config);

    ASSERT_TRUE(Launch());
    Coins();
    context.reset();
    ASSERT_TRUE(Launch());
    std::vector<std::string> secrets = {backend.ClientKey(), CredentialStore(0).Password()};

    // An error is reported to analytics with its data, and this one quotes a request that holds the password.
    backend.AnswerWith("auth.bind",
                       [](const Backend::Request& request) { return Backend::Reply{"denied", request.data}; });
    std::string outcome;
    AuthBinding& store = *context->Auth().GetBinding<StoreAccountBinding>();
    store.Fetcher()->SetValue("customer");
    store.Bind([&](AuthBinding&, const std::string& errorCode) { outcome = errorCode; });
    ASSERT_TRUE(AwaitBackend([&] { return outcome == "denied"; }));
    Engine::FrameLoop::Advance(Engine::Seconds(0.3));

    for (const Backend::WebRequest& request : backend.WebRequests())
    {
        if (!request.bearerToken.empty())
            secrets.push_back(request.bearerToken);
    }

    ASSERT_TRUE(log.Contains("auth.registerAndLogin")) << "the traffic is logged";
    const std::string reported = Engine::Json(journal->Read()).dump();
    ASSERT_THAT(reported, testing::HasSubstr("authInt")) << "the error is reported";
    for (const std::string& secret : secrets)
    {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_THAT(reported, testing::Not(testing::HasSubstr(secret)));
        for (const std::string& key : Engine::Preferences::Keys())
            EXPECT_THAT(Engine::Preferences::GetString(key), testing::Not(testing::HasSubstr(secret))) << key;
    }
}

TEST_P(Account, ComesBackAfterTheBackendWasKilled)
{
    ASSERT_TRUE(Launch());
    backend.SetAttribute(2, "coins", 350);
    std::vector<bool> failures;
    context->Communicator().ConnectionFailed.Add(scope, [&](bool willRestore) { failures.push_back(willRestore); });

    backend.Stop();
    loggedIn = false;
    context->Api().UserAttr().GetPrivate();
    ASSERT_TRUE(Testing::SkipNetworkTimeUntil([&] { return !failures.empty(); }));
    EXPECT_TRUE(failures.front());

    backend.Start();
    Engine::FrameLoop::Advance(Engine::Seconds(1.1));
    ASSERT_TRUE(AwaitBackend([&] { return loggedIn; }));
    EXPECT_THAT(backend.Requests("auth.registerAndLogin"), SizeIs(1));
    EXPECT_EQ(Coins(), 350);
}

INSTANTIATE_TEST_SUITE_P(, Account, testing::ValuesIn(Testing::EVERY_WIRE), testing::PrintToStringParamName());

}
