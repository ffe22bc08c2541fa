/*
 * Measures the wait from the last Restart, not by calendar days: a gift taken at 18:00 UTC makes
 * the next one due at 18:00 the day after, that moment included.
 */
#include "game/meta/chests/DailyCycle.h"

#include "game/shell/player/UserData.h"
#include "game/shell/prefs/TimestampUtil.h"

using Engine::Time;

namespace App::DailyCycle
{

bool IsGiftDue()
{
    const UserData& user = UserData::Instance();
    const auto elapsed = Time::UtcNow() - TimestampUtil::UtcDateTimeFromTimestamp(user.dailyBonusReceivedTS);
    return !user.CheckFirstSession() && elapsed >= std::chrono::hours(24);
}

void Restart()
{
    UserData::Instance().dailyBonusReceivedTS.SetValue(int(TimestampUtil::GetTimestamp(Time::UtcNow())));
}

}
