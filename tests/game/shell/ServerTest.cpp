/*
 * Runs the whole game against a local backend that holds one account, and checks how a login
 * merges the device's data with the account's. Cases prepare the account or the backend's faults
 * before the game boots, change player data through the game's own classes, then wait for the
 * result on either side. Several make the login late, failed or repeated, since that is when one
 * side could overwrite the other.
 */
#include "game/shell/backend/Server.h"

#include "RunningGame.h"
#include "backend/LocalBackend.h"
#include "engine/core/Waits.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/player/UserData.h"
#include "game/shell/routines/RoutineController.h"
#include "game/shell/services/Services.h"
#include "sdk/local/StandIns.h"
#include "vessra/api/context/VessraApiContext.h"
#include "vessra/services/communicator/VessraCommunicator.h"

using namespace App;
using namespace Engine;

namespace
{

class Login : public RunningGame
{
protected:
    void AwaitUpdate() { Play("wait-log применены"); }
    // Changes travel to the backend asynchronously, so this polls for up to five seconds instead
    // of comparing at once.
    void AwaitAttribute(const std::string& key, const Json& value)
    {
        session.WaitUntil([&] { return backend.Attribute(user, key) == value; }, key + " to reach the account", 5s);
    }
    // Drops the scripted answers before it lifts the fault, so that the next login attempt meets
    // an ordinary backend, and then waits until its data is applied.
    void ComeOnline()
    {
        backend.ClearScript();
        backend.SetFault(Backend::Wire::Https, Backend::Fault::None);
        AwaitUpdate();
    }

    Backend::LocalBackend& backend = session.GetBackend();
    /// The account that this device's identifier leads to.
    const std::int64_t user = backend.CreateAccount("dvid", "playtest-1");
};

// Adds one after each full second. The pointer must stay valid for as long as the routine runs,
// because the loop has no end.
Task<> CountSeconds(int* seconds)
{
    for (;; ++*seconds)
        co_await Delay(1s);
}

}

TEST_F(Login, SettlesEveryFieldByItsOwnRule)
{
    const Json account = {{"coins", 900},           {"skips", 1},      {"bingoPointsAlt", 70}, {"NoAds", true},
                          {"socialBlob", "theirs"}, {"gamesCount", 12}};
    for (const auto& [key, value] : account.items())
        backend.SetAttribute(user, key, value);
    // The device disagrees with the account on purpose. Coins go from 100 to the account's 900,
    // while skips stay at 8 against 1 and the device's blob is kept. Those kept values, and
    // skipsFree, which the account lacks, are then sent up.
    Play("set Persistent_coins 100\n set Persistent_skips 8\n set Persistent_socialBlob ours\n set "
         "Persistent_skipsFree 1");
    Boot();
    AwaitUpdate();

    EXPECT_EQ(Currency::Instance()->Count(), 900);
    Play("expect Persistent_coins 900\n expect Persistent_bingoPointsAlt 70\n expect Persistent_NoAds 1\n"
         "expect Persistent_skips 8\n expect Persistent_socialBlob ours\n expect Persistent_totalGamesCount 12");
    AwaitAttribute("skips", 8);
    AwaitAttribute("skipsFree", true);
    AwaitAttribute("socialBlob", "ours");

    Currency::Instance()->Remove(200, "test");
    AwaitAttribute("coins", 700);
    backend.SetAttribute(user, "luckyCharmCount", 4);
    // Changing skips causes a request, and the pushed charm count comes back with its answer.
    UserData::Instance().skips.Decrease(1);
    session.WaitUntil([] { return UserData::Instance().luckyCharmCount == 4; }, "the push");
}

TEST_F(Login, LetsTheBackendGiveCoinsButNotTakeThem)
{
    Boot();
    AwaitUpdate();
    AwaitAttribute("coins", UserData::START_COIN_COUNT);
    // Over HTTPS a push comes with the answer to the next request.
    const auto push = [&](int coins) {
        backend.SetAttribute(user, "coins", coins);
        UserData::Instance().skips.Increase(1);
    };

    push(4321);
    session.WaitUntil([] { return UserData::Instance().coins == 4321; }, "the push");
    Play("wait-text 4321 5");
    Currency::Instance()->Add(10, "test");
    AwaitAttribute("coins", 4331);

    // A push of 1 is below the 4331 on the device, so the device keeps its coins and writes them
    // back over the 1.
    push(1);
    AwaitAttribute("coins", 4331);
    EXPECT_EQ(Currency::Instance()->Count(), 4331);
}

TEST_F(Login, ThatComesLateKeepsWhatWasEarnedMeanwhile)
{
    backend.SetAttribute(user, "coins", 50);
    backend.SetFault(Backend::Wire::Https, Backend::Fault::Refuse);
    Boot();
    Currency::Instance()->Add(400, "test");
    ComeOnline();

    // The 30 coins the device had and the 400 earned make 430. That beats the account's 50, and
    // the two balances are not added together.
    EXPECT_EQ(Currency::Instance()->Count(), 430);
    AwaitAttribute("coins", 430);
}

TEST_F(Login, ThatComesLateDoesNotLetAWipedDeviceOverwriteTheAccount)
{
    backend.SetAttribute(user, "coins", 5000);
    // The login gets as far as asking for the attributes but receives no answer, so the device
    // does not yet know about the 5000 coins.
    backend.Ignore("attr.getAll");
    Boot();
    session.WaitUntil([&] { return !backend.Requests("attr.getAll").empty(); }, "the login");
    Currency::Instance()->Add(10, "test");
    Currency::Instance()->Add(10, "test");
    // Leaves time for a premature upload of the small balance, which would replace the 5000.
    session.Advance(3s);
    EXPECT_EQ(backend.Attribute(user, "coins"), 5000);

    // Breaks the connection so that a new login asks again, this time with an answer.
    backend.DisconnectClients();
    ComeOnline();
    EXPECT_EQ(Currency::Instance()->Count(), 5000);
}

TEST_F(Login, ThatIsRepeatedLeavesANewLevelForTheMenuToCelebrate)
{
    Boot();
    AwaitUpdate();
    const int level = UserData::Instance().userLevel;
    // Adds points without refreshing the stored level, so the gap that the menu looks for is open
    // when the second login comes.
    UserData::Instance().IncreaseBingoPoints(10);
    session.Advance(3s);

    backend.DisconnectClients();
    backend.SetAttribute(user, "coins", 900);
    UserData::Instance().skips.Increase(1);
    session.WaitUntil([&] { return backend.Requests("attr.getAll").size() > 1; }, "the second login");
    session.Advance(3s);

    // The 900 coins prove that the second login's data was applied, so the unchanged level is not
    // just a login that failed to arrive.
    EXPECT_EQ(Currency::Instance()->Count(), 900);
    EXPECT_EQ(UserData::Instance().userLevel, level);
}

TEST_F(Login, WithAFailedReplyChangesNeitherDeviceNorAccount)
{
    backend.SetAttribute(user, "coins", 5000);
    backend.Answer("attr.getAll", Backend::Reply::Error("internalError"));
    Play("set Persistent_coins 700");
    Boot();
    AwaitUpdate();
    Currency::Instance()->Add(5, "test");
    session.Advance(3s);

    // 700 + 5 shows that the device goes on with its own coins. The day and install date stay
    // unset, and the 705 must not reach the account.
    Play("expect Persistent_coins 705\n expect day absent\n expect installDate absent");
    EXPECT_EQ(backend.Attribute(user, "coins"), 5000);
}

TEST_F(Login, CountsDaysFromTheRegistration)
{
    constexpr int LAST_SECOND_OF_2023 = 1704067199;
    backend.Answer("attr.getAll", Backend::Reply::Ok({{"data", {{{"key", "regTS"}, {"val", LAST_SECOND_OF_2023}}}}}));
    // 47 hours later it is 22:59:59 on 2 January 2024 in UTC. That is less than two full days but
    // two calendar days on, hence day 2.
    Time::SetUtcNow(UtcTime(std::chrono::seconds(LAST_SECOND_OF_2023) + 47h));
    AwaitUpdate();
    Play("expect day 2\n expect installDate \"2023-12-31\"");
    // The account had no such attribute, and gets it all the same.
    AwaitAttribute("coins", UserData::START_COIN_COUNT);
}

TEST_F(Login, IsTriedAgainAfterAFinalFailureWhichStopsNoRoutine)
{
    backend.SetFault(Backend::Wire::Https, Backend::Fault::Refuse);
    Boot();
    int seconds = 0;
    RoutineController::StartRoutine([&] { return CountSeconds(&seconds); });
    Play("wait-log OnConnectionFailed");
    const int atFailure = seconds;
    ComeOnline();
    // At least two more seconds were counted after the failure, so the routine outlived it.
    EXPECT_GE(seconds, atFailure + 2);
    // The routine holds a pointer to the local `seconds`, so it must stop before this function
    // returns.
    RoutineController::StopAllRoutines();
}

TEST_F(Login, LinksPushesOnlyOnceThereIsAUser)
{
    backend.Ignore("auth.registerAndLogin");
    Boot();
    auto& communicator = Services::Server()->Vessra()->Communicator();
    session.WaitUntil([&] { return communicator.Connected(); }, "the connection");
    session.Advance(1s);
    const auto& push = Sdk::Local::StandIns::Current().Push;
    EXPECT_EQ(push.ExternalUserId(), "");

    // The ignored request will not be answered any more, so a fresh connection is needed to send
    // the registration again.
    communicator.Disconnect();
    communicator.Start();
    ComeOnline();
    session.Advance(1s);
    EXPECT_EQ(push.ExternalUserId(), std::to_string(user));
}
