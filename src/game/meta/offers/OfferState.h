#pragma once

#include <cstdint>
#include <string>

namespace App
{

/// Saved games hold these numbers.
enum class OfferPhase
{
    DURATION = 0, ///< The offer is live.
    COOLDOWN = 1,
};

/// Where a time-limited offer stands in its round of being live and resting. Times are Unix seconds.
struct OfferState
{
    OfferPhase Phase = OfferPhase::DURATION;
    /// When the phase ends; 0 before the offer has ever started.
    int Finish = 0;

    /// Starts the offer, or enters the next phase if this one is over. A new phase runs from `now`, however long ago
    /// the last one ended, so a player who was away misses no offer.
    OfferState Step(std::int64_t now, int duration, int cooldown) const;
    /// For how long it stays live; 0 while it rests.
    int SecondsLeft(std::int64_t now) const;

    bool operator==(const OfferState&) const = default;
};

/// "07:05:09". Whole days are left out.
std::string FormatTimeLeft(int seconds);

}
