#include "monetization/platform/social/SocialNetworkProvider.h"
#include "support/StandInTest.h"
#include "support/TempFolder.h"

using namespace Corvana::Social;
using Sdk::Local::SocialNetwork;

namespace
{

class SocialTest : public Testing::StandInTest
{
protected:
    ~SocialTest() override
    {
        SocialNetworkProvider::DeleteInstance();
        SocialProvider::ClearProfileCache();
    }

    /// Starts a login, lets the player act, and tells which callbacks came.
    static std::string LogIn(void (SocialNetwork::*action)() = &SocialNetwork::LogIn)
    {
        // Shared with the callbacks by copy, so one that comes after this function has returned
        // still writes to live memory. Appending makes a doubled callback visible as
        // "successsuccess", and an empty text means that neither came.
        const auto outcome = std::make_shared<std::string>();
        SocialNetworkProvider::Instance().Init([=] { *outcome += "success"; }, [=] { *outcome += "failure"; });
        Advance(0.5);
        (Sdks().Social.*action)();
        Advance(1);
        return *outcome;
    }
};

TEST_F(SocialTest, ALoginGivesTheProfileAndTheTokenOnce)
{
    int completions = 0;
    // The event is static and can be subscribed to before an instance exists. GetInstance(false)
    // below confirms that none has been created by then.
    SocialNetworkProvider::InstanceInitializationComplete.Add(scope, [&] { ++completions; });
    Sdks().Social.UserId = "123";
    Sdks().Social.AppLink = "bingo://gift?from=7";
    EXPECT_EQ(SocialNetworkProvider::GetInstance(false), nullptr);
    EXPECT_EQ(LogIn(), "success");

    const auto& provider = SocialNetworkProvider::Instance();
    EXPECT_TRUE(SocialNetworkProvider::InstanceInitialized());
    EXPECT_EQ(provider.AuthToken(), Sdks().Social.TokenText);
    EXPECT_FALSE(log.Contains(Sdks().Social.TokenText));
    // The query part of the link is cut off.
    EXPECT_EQ(provider.AppLink(), "bingo://gift");
    // The cache key is the network type followed by the user id, here "SN" and "123".
    EXPECT_EQ(SocialProvider::FindCachedProfile("SN123"), provider.PlayerProfile());
    EXPECT_EQ(provider.PlayerProfile()->ToJSONString(false),
              R"({"id":"123","networktype":"SN","first_name":"Robin","last_name":"Gardener"})");
    const auto full = provider.PlayerProfile()->ToObject(true);
    EXPECT_EQ(full.size(), 11);
    EXPECT_EQ(full["photo_medium"], "https://social.invalid/pictures/123-128.png");

    // A further Init on a finished provider calls neither callback and does not raise the
    // completion event again.
    EXPECT_EQ(LogIn(), "");
    EXPECT_EQ(completions, 1);
}

TEST_F(SocialTest, ARememberedLoginNeedsNoDialogAndSurvivesAMissingAvatar)
{
    const Testing::TempFolder folder;
    // Plays the earlier run: the login is stored in the folder, and the second Install on the same
    // folder starts from it. The reference belongs to the first set and is not used after that.
    auto& earlier = Sdk::Local::StandIns::Install(folder.Path()).Social;
    earlier.LogInWithReadPermissions({}, [](const auto&) {});
    Advance(0.1);
    earlier.LogIn();

    Sdk::Local::StandIns::Install(folder.Path());
    // "uid" takes precedence over "id", and values of the wrong type, such as a number for the
    // first name, do not stop the login.
    Sdks().Social.ProfileText = R"({"uid": "first", "id": "second", "first_name": 5, "picture": "none"})";
    Sdks().Social.ReadingPicture.Failures = 1;
    // Cancel has no effect because no dialog is open, so success shows that the stored login was
    // used. It brings no token, as checked below.
    EXPECT_EQ(LogIn(&SocialNetwork::Cancel), "success");
    EXPECT_EQ(SocialNetworkProvider::Instance().GetPlayerUserID(), "first");
    EXPECT_FALSE(SocialNetworkProvider::Instance().AuthToken());
}

TEST_F(SocialTest, EveryFailureTakesTheFailurePath)
{
    int failures = 0;
    SocialNetworkProvider::Instance().InitializationFailed.Add(scope, [&] { ++failures; });
    EXPECT_EQ(LogIn(&SocialNetwork::Cancel), "failure");

    const std::function<void(SocialNetwork&)> faults[] = {
        [](auto& network) { network.LoggingIn.Failures = 1; },
        [](auto& network) { network.TokenText.clear(); },
        [](auto& network) { network.ReadingProfile.Failures = 1; },
        [](auto& network) { network.ProfileText = R"({"first_name": "Nobody"})"; },
        [](auto& network) { network.ProfileText = "<html>"; },
    };
    for (const auto& fault : faults)
    {
        fault(Sdk::Local::StandIns::Install().Social);
        EXPECT_EQ(LogIn(), "failure");
    }
    // One cancelled login and five faults.
    EXPECT_EQ(failures, 6);
    EXPECT_FALSE(SocialNetworkProvider::InstanceInitialized());

    // Without the override the usual profile is served again, and the same provider succeeds after
    // six failures.
    Sdks().Social.ProfileText.reset();
    EXPECT_EQ(LogIn(), "success");
}

}
