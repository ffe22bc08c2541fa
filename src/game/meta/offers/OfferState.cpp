/*
 * Computes an offer's phases from the time passed in, without changing the state it is called on.
 */
#include "game/meta/offers/OfferState.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace App
{

namespace
{

int Saturate(std::int64_t seconds)
{
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

}

OfferState OfferState::Step(std::int64_t now, int duration, int cooldown) const
{
    if (Finish > now)
        return *this;
    // With a duration of 600 and a cooldown of 300, a first step at 1000 gives DURATION until
    // 1600, and a step at 1700 gives COOLDOWN until 2000.
    if (Finish == 0 || Phase == OfferPhase::COOLDOWN)
        return {OfferPhase::DURATION, Saturate(now + duration)};
    return {OfferPhase::COOLDOWN, Saturate(now + cooldown)};
}

int OfferState::SecondsLeft(std::int64_t now) const
{
    return Phase == OfferPhase::COOLDOWN ? 0 : Saturate(Finish - now);
}

std::string FormatTimeLeft(int seconds)
{
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}
