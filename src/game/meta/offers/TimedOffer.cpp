/*
 * Runs both time-limited offers with the same code, each on its own table of terms. The phase and
 * its finish time live in UserData, so every TimedOffer made for an offer sees the same state,
 * while the start of the popup timeout belongs to the single object. UpdateAndGetAvailability
 * first asks the availability rule, and only if that agrees does it step the phase, save it when
 * it changed, and log the result. The plain queries read what was last saved, so a phase that has
 * run out shows as such only after an update.
 */
#include "game/meta/offers/TimedOffer.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/prefs/TimestampUtil.h"

using namespace Engine;

namespace App
{

// What sets one offer apart from the other. Phase and Finish are member pointers, so that the
// shared code can read and write the right pair of saved values in UserData.
struct TimedOffer::Terms
{
    const char* Name;
    bool (*IsAvailable)(std::string& log);
    PlayerValue<int> UserData::* Phase;
    PlayerValue<int> UserData::* Finish;
    ConfigKey<int> Duration;
    ConfigKey<int> Cooldown;
    ConfigKey<int> WindowTimeout;
};

namespace
{

bool MayHaveSpecialOffer(std::string& log)
{
    // Each condition is worked out before the answer, so that the log lists them all and not just
    // the first that failed.
    const UserData& user = UserData::Instance();
    const bool enabled = AppConfig::GetSpecialOfferEnabled();
    const bool hasPaid = user.hasPaid > 0;
    const bool byLevel = user.CheckSpecialOfferAvailable();
    const bool timeHasPassed = TimedOffer::IsSpecialOfferTimeHasPassed();
    log = Format("offerEnabled == {0}, noAds == {1}, hasPayed == {2}, availableByLevel == {3}, timeHasPassed == {4}",
                 enabled, user.noAds.Value(), hasPaid, byLevel, timeHasPassed);
    return enabled && !user.noAds && !hasPaid && byLevel && timeHasPassed;
}

bool MayHaveRemoveAdsOffer(std::string& log)
{
    const UserData& user = UserData::Instance();
    const bool enabled = AppConfig::GetSkipsOfferEnabled();
    const bool hasPaid = user.hasPaid > 0;
    const bool byRounds = user.CheckRemoveAdsOfferAvailableAfterRound();
    log = Format(
        "removeAdsOfferEnabled == {0}, skipsCount == {1}, noAds == {2}, hasPayed == {3}, availableByLevel == {4}",
        enabled, user.skips.Value(), user.noAds.Value(), hasPaid, byRounds);
    // Unlike the special offer, this one also waits until the player has no skips left, and it
    // goes by rounds and not by the time since the first session.
    return enabled && user.skips <= 0 && !user.noAds && !hasPaid && byRounds;
}

std::string DateText(std::int64_t seconds)
{
    // Zero stands for a time that was never set, and would otherwise read as a date in 1970.
    return seconds == 0 ? "00:00:00" : ToText(TimestampUtil::UtcDateTimeFromTimestamp(seconds), "yyyy-MM-dd HH:mm:ss");
}

}

TimedOffer TimedOffer::Special()
{
    // Static, because the TimedOffer keeps only a pointer to its terms and outlives this call.
    static constexpr Terms TERMS{
        .Name = "SpecialOffer",
        .IsAvailable = MayHaveSpecialOffer,
        .Phase = &UserData::specialOfferState,
        .Finish = &UserData::specialOfferStateFinishTS,
        .Duration = AppConfig::GetSpecialOfferDuration,
        .Cooldown = AppConfig::GetSpecialOfferCooldown,
        .WindowTimeout = AppConfig::GetSpecialOfferWindowTimeout,
    };
    return TimedOffer(TERMS);
}

TimedOffer TimedOffer::RemoveAds()
{
    static constexpr Terms TERMS{
        .Name = "RemoveAdsOffer",
        .IsAvailable = MayHaveRemoveAdsOffer,
        .Phase = &UserData::removeAdsState,
        .Finish = &UserData::removeAdsStateFinishTS,
        .Duration = AppConfig::GetSkipsOfferDuration,
        .Cooldown = AppConfig::GetSkipsOfferCooldown,
        .WindowTimeout = AppConfig::GetSkipsOfferWindowTimeout,
    };
    return TimedOffer(TERMS);
}

bool TimedOffer::IsSpecialOfferTimeHasPassed()
{
    const int firstStart = Preferences::GetInt(PreferenceKeys::FIRST_SESSION_STARTED_TIMESTAMP);
    // With a first session at 1000 and a configured time of 600, this turns true at 1600 exactly.
    return Time::UnixSeconds() - firstStart >= AppConfig::GetSpecialOfferTime();
}

bool TimedOffer::IsAvailable(std::string* log) const
{
    // The rule writes its reasons in any case, so a caller who wants none gets a string that is
    // thrown away.
    std::string unread;
    return mTerms->IsAvailable(log ? *log : unread);
}

int TimedOffer::SecondsLeft() const
{
    return State().SecondsLeft(Time::UnixSeconds());
}

OfferState TimedOffer::State() const
{
    const UserData& user = UserData::Instance();
    return {static_cast<OfferPhase>((user.*mTerms->Phase).Value()), user.*mTerms->Finish};
}

void TimedOffer::SaveStateAndFinishTime(OfferState state)
{
    UserData& user = UserData::Instance();
    // Both values are written as one group, since a phase is meaningless with the finish time of
    // another.
    Preferences::Together([&] {
        (user.*mTerms->Phase).SetValue(static_cast<int>(state.Phase));
        (user.*mTerms->Finish).SetValue(state.Finish);
    });
}

std::string TimedOffer::UpdateStateFinishDate()
{
    const std::int64_t now = Time::UnixSeconds();
    const OfferState state = State().Step(now, mTerms->Duration(), mTerms->Cooldown());
    // Nothing is written while the phase still runs. State() reads the saved values again, so this
    // compares the new step with what is stored.
    if (state != State())
        SaveStateAndFinishTime(state);

    // The saving has to come first: IsOnCoolDown() reads the stored phase, while the finish time
    // comes from the local state, and the two must agree in the text.
    return Format("{0} is in {1} until {2}, {3} s left. Window timeout active == {4}, window start {5}", mTerms->Name,
                  IsOnCoolDown() ? "COOLDOWN" : "DURATION", DateText(state.Finish), state.Finish - now,
                  IsPopupTimeoutActive(), DateText(mWindowStart));
}

TimedOffer::Availability TimedOffer::UpdateAndGetAvailability()
{
    if (std::string reasons; !IsAvailable(&reasons))
    {
        Console::Info(Format("{0} Available == {1}, {2}. {0} state check SKIPPED.", mTerms->Name, false, reasons));
        // The defaults say not available and on cooldown, so IsLive() is false. The saved phase is
        // not touched and does not move on while the offer is withheld.
        return {};
    }

    const std::string step = UpdateStateFinishDate();
    Console::Info(Format("{0} Available == {1}, Cooldown == {2}. {3}", mTerms->Name, true, IsOnCoolDown(), step));
    // Read after the step, so the caller learns of the phase that has just begun and not of the
    // one that ended.
    return {.Available = true, .OnCooldown = IsOnCoolDown()};
}

void TimedOffer::StartPopupTimeout()
{
    mWindowStart = Time::UnixSeconds();
}

bool TimedOffer::IsPopupTimeoutActive() const
{
    // At first the window start is 0, which lies so far back that no ordinary timeout is active.
    // After a start at 5000 with a timeout of 60 it holds through 5059 and ends at 5060.
    return Time::UnixSeconds() - mWindowStart < mTerms->WindowTimeout();
}

}
