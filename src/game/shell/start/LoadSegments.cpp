/*
 * Gives each start-up step a task that ends when the step's part is ready. Several of them just
 * poll a condition that other code fulfils, and the wait has no time limit, so a condition that
 * stays false holds its step for good.
 */
#include "game/shell/start/LoadSegments.h"

#include "engine/core/Waits.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/audio/NumberSoundsController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"
#include "monetization/platform/att/ATTGate.h"

namespace App
{

using namespace Engine;
using namespace Corvana::Framework;

namespace
{

// The condition is tested before the first delay, so one that is already true costs no wait;
// otherwise its change is noticed up to about one interval late. A plain function pointer admits
// only lambdas without captures.
Task<> PollUntil(bool (*condition)(), Seconds interval = 100ms)
{
    while (!condition())
        co_await DelayReal(interval);
}

}

Task<> AppConfigLoadSegment::Init()
{
    return WaitUntil(AppConfig::IsLocalInitialized);
}

Task<> ATTLoadSegment::Init()
{
    return PollUntil(ATT::ATTGate::Ready);
}

Task<> TablesLoadSegment::Init()
{
    co_await PollUntil(UserLevelController::TablesLoaded);
    // A login that came before the tables has left the player at level 1.
    UserData::Instance().RefreshUserLevel();
}

Task<> AppAnalyticsLoadSegment::Init()
{
    co_await NextFrame();
    AppAnalyticsFacade::Init();
}

Task<> SocialNetworkLoadSegment::Init()
{
    co_await NextFrame();
}

Task<> SoundsLoadSegment::Init()
{
    return PollUntil([] { return NumberSoundsController::Instance() != nullptr; }, 50ms);
}

Task<> UserDataLoadSegment::Init()
{
    return PollUntil([] { return UserData::Instance().Initialized(); });
}

}
