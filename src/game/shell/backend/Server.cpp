/*
 * Drives the backend session from the first connection to applied player data. The constructor
 * subscribes to connection and login events, loads the tables and starts a task that waits for the
 * ATT gate and the local configuration before it opens the communicator. A login leads to a
 * request for the user's attributes, and the reply sets the account, refreshes the player's data
 * and updates ads, analytics and the menu. Lost connections are retried after a delay, and a watch
 * drops a connection whose oldest request stays unanswered.
 */
#include "game/shell/backend/Server.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "framework/container/Descriptor.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/GameController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"
#include "game/shell/prefs/TimestampUtil.h"
#include "game/shell/services/Services.h"
#include "monetization/platform/att/ATTGate.h"
#include "vessra/api/attributes/UserAttributes.h"
#include "vessra/api/context/VessraApiContext.h"
#include "vessra/api/context/VessraApiContextFactory.h"
#include "vessra/api/tables/VessraTables.h"
#include "vessra/core/config/TablesConfig.h"
#include "vessra/core/message/LibraryJSON.h"
#include "vessra/services/auth/AuthSubsystem.h"
#include "vessra/services/communicator/VessraCommunicator.h"
#include "vessra/services/remoteconfig/VessraConfigExtention.h"

#include <algorithm>

namespace App
{

using namespace Engine;
using namespace Corvana::Framework;
using namespace Corvana::Vessra;

namespace
{

constexpr Seconds RECONNECT_DELAY = 3000ms;
constexpr Seconds ANSWER_PATIENCE = 30s;
constexpr auto OK = "ok";

}

void Server::Describe(Descriptor<Server>& type)
{
    type.Constructor<AdService&, AnalyticsService&>();
}

Server::Server(AdService& adService, AnalyticsService& analyticsService)
    : mAdService(adService), mAnalyticsService(analyticsService),
      mVessraContext(Api::VessraApiContextFactory().CreateContext(0))
{
    auto& communicator = mVessraContext->Communicator();
    // The handlers are added before `StartServer` opens the connection, so that its first events
    // already find them.
    communicator.ConnectionSucceeded.Add(mScope, this, &Server::OnConnectionSucceeded);
    communicator.ConnectionFailed.Add(mScope, this, &Server::OnConnectionFailed);

    auto& auth = mVessraContext->Auth();
    auth.LoginSucceeded.Add(mScope, this, &Server::OnLoginSucceeded);
    auth.AccountBindingCollision.Add(mScope, this, &Server::AuthOnAccountBindingCollision);
    auth.SetAutomaticallyBindCollisions(true);

    // This early the configuration is seldom loaded, so the packaged tables are used and loading needs no network.
    using enum TablesConfig::VersionsResolution;
    TablesConfig::SetVersioning(AppConfig::GetVessraTablesUpdateEnabled() ? Default : ForceBuiltIn);
    InstantLoadTables();
    mScope.Run(StartServer());
}

Server::~Server()
{
    Dispose();
}

Server::Context* Server::TryGetVessraContext()
{
    return Services::Server() ? Services::Server()->Vessra() : nullptr;
}

void Server::InstantLoadTables()
{
    mScope.Run(mVessraContext->Tables().Load(false));
}

void Server::Dispose()
{
    // Handlers and tasks use the context, so they are stopped before it is disposed.
    mScope.Clear();
    mReconnect.Clear();
    // `Dispose` runs again from the destructor. The exchange lets `LeaveAccount` be called once
    // for an account, and not at all if none ever arrived.
    if (std::exchange(mAccount, nullptr))
        UserData::Instance().LeaveAccount();
    // The member is already null while the context shuts down, so `Vessra()` gives null to
    // whatever asks during that time.
    if (const auto context = std::exchange(mVessraContext, nullptr))
        context->Dispose();
}

Task<> Server::StartServer()
{
    co_await WaitUntil(ATT::ATTGate::Ready);
    co_await WaitUntil(AppConfig::IsLocalInitialized);
    Console::Info("AppConfig is localInitialized.");
    AppConfig::OnConfigLocalInitialized();
    VessraConfigExtention::InitializeVessraConfig(*AppConfig::Config(), mVessraContext->Config());
    // Loads again after the constructor's load, because only now has the context received the
    // values of the configuration.
    InstantLoadTables();
    mVessraContext->Communicator().Start();
    // The watch has no end of its own, so this task lasts until `mScope` is cleared.
    co_await WatchForLostAnswers();
}

// An unreadable answer leaves the connection open and its request waiting for good, and nothing is sent twice. Only a
// new login makes the account equal to the device again.
Task<> Server::WatchForLostAnswers()
{
    auto& communicator = mVessraContext->Communicator();
    for (;;)
    {
        const auto& requests = communicator.Requests();
        // The front request is remembered and looked for again 30 seconds later; if it is still
        // listed, it has had no answer in all that time. A request sent 1 second after a sample is
        // first picked up at 30 seconds and checked at 60, so a lost answer is noticed after 30 to
        // 60 seconds.
        const RequestPtr oldest = communicator.Connected() && !requests.empty() ? requests.front() : nullptr;
        co_await DelayReal(ANSWER_PATIENCE);
        if (communicator.Connected() && std::ranges::count(communicator.Requests(), oldest))
            communicator.Disconnect();
    }
}

void Server::OnConnectionSucceeded()
{
    // Keeps a later connection failure from loading the tables again.
    mTablesLoadingStarted = true;
    if (AppConfig::GetConfigValue<bool>("ad_loadForce"))
    {
        UserData::Instance().Refresh(false);
        if (PlayerPrefsHelper::CheckAdsAllowed())
        {
            mAdService.Interstitial().Load();
            mAdService.Rewarded().Load();
        }
    }
    EventController::Invoke(EventMessage::OnConnectionSucceeded);
}

void Server::OnConnectionFailed(bool willRestore)
{
    // The tables are loaded here only if no connection has succeeded or failed before. The
    // exchange sets the flag in the same step, so repeated failures skip the load.
    if (!std::exchange(mTablesLoadingStarted, true))
        InstantLoadTables();
    // A connection that is to be restored anyway gets no timer, which would add a second attempt
    // beside the first.
    if (willRestore)
        return;

    Console::Error("OnConnectionFailed");
    // Clearing first leaves at most one attempt pending: two failures within 3 seconds lead to one
    // start, 3 seconds after the second failure.
    mReconnect.Clear();
    mReconnect.After(RECONNECT_DELAY, [this] { mVessraContext->Communicator().Start(); }, Clock::Real);
}

void Server::OnLoginSucceeded()
{
    auto& auth = mVessraContext->Auth();
    Console::Info("Авторизация завершена");
    if (auth.JustRegistered())
        Console::Info("Новая регистрация");
    Console::Info("Запрашиваем данные пользователя");
    // The reply arrives later and its handler needs this object, so it is tied to `mScope`, which
    // `Dispose` clears.
    mVessraContext->Api().UserAttr().GetAll(mScope.Guard(std::bind_front(&Server::OnUserDataUpdated, this)));
    mAnalyticsService.SetUserId(std::to_string(auth.UserID()));
}

void Server::AuthOnAccountBindingCollision(AuthBinding& binding, const std::string&)
{
    // Captures nothing and only logs, so a late reply touches no member of this object.
    const auto onReply = [](const std::string& errorCode, const std::string& key, const std::string& /*login*/,
                            const std::string& /*provider*/, int /*userID*/, const VessraValue& value) {
        if (errorCode == OK)
            Console::Info(Format("attribute {0} = {1}", key, ToJsonText(LibraryJSON::From(value))));
    };
    mVessraContext->Api().UserAttr().Get("coins", binding.GetUserId(), binding.ProviderId(), 0, onReply);
}

void Server::OnUserDataUpdated(const std::string& errorCode, Attributes& attributes)
{
    // On an error the account stays as it was, null if none has arrived yet, but the steps below
    // still run on the device's values.
    if (errorCode == OK)
        mAccount = &attributes;

    UserData& user = UserData::Instance();
    // Taken before the refresh, which can replace both. If the level was 4 at 900 points and the
    // points are still 900 afterwards, level 4 is put back; at 1200 points the refreshed level
    // stands. The first update also keeps the refreshed level.
    const int points = user.GetBingoPoints();
    const int level = user.userLevel;
    user.Refresh(true);
    // The level lags behind a round's points until the menu has celebrated it, which a new login must not skip.
    if (!mFirstUpdate && user.GetBingoPoints() == points)
        user.userLevel = level;

    if (auto* currency = Currency::Instance())
        currency->Init();
    OnDataUpdated();
}

void Server::OnDataUpdated()
{
    // The permission may have changed with the new data, so it is updated before the banner is
    // asked for.
    mAdService.UpdateAdAllowedState();
    mAdService.ShowBanner();
    SetDaysFromStart();
    mAnalyticsService.SetUserProperty("socialId", Preferences::GetString("socialNetId"));
    const auto* game = GameController::Instance();
    // `mFirstUpdate` is cleared only after this test and the one in `OnUserDataUpdated` have read
    // it. It is cleared even when there is no menu or a tutorial game is on, so a later login does
    // not refresh the menu from here.
    if (auto* menu = MainMenuController::Instance(); menu && mFirstUpdate && !(game && game->inTutorialGame))
        menu->Refresh(true, true);
    mFirstUpdate = false;
    Console::Info("Данные пользователя получены и применены");
}

void Server::SetDaysFromStart()
{
    // Without an account or a registration time, the stored day and install date stay as they are;
    // the analytics fields are refreshed either way.
    if (const int regTS = mAccount ? mAccount->regTS().GetValue() : 0; regTS > 0)
    {
        // Counts full days of 86400 seconds and drops the rest. The day stored below starts at 1:
        // an age of 90000 seconds is one full day, so `DAY` becomes 2.
        const auto age =
            std::chrono::duration_cast<std::chrono::days>(std::chrono::seconds(Time::UnixSeconds() - regTS));
        PlayerPrefsHelper::SetInt(PlayerPrefsHelper::DAY, static_cast<int>(age.count()) + 1);
        PlayerPrefsHelper::SetString(PlayerPrefsHelper::INSTALL_DATE,
                                     ToText(TimestampUtil::UtcDateTimeFromTimestamp(regTS), "yyyy-MM-dd"));
    }
    mAnalyticsService.RefreshFields();
}

}
