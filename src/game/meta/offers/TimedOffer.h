#pragma once

#include "game/meta/offers/OfferState.h"

#include <cstdint>
#include <string>

namespace App
{

/// One of the two time-limited offers: who may have it, its saved phase, and how long its popup is held back.
class TimedOffer
{
public:
    struct Availability
    {
        bool Available = false;
        bool OnCooldown = true;

        bool IsLive() const { return Available && !OnCooldown; }
    };

    static TimedOffer Special();
    static TimedOffer RemoveAds();

    /// Whether the game has been played long enough for the special offer.
    static bool IsSpecialOfferTimeHasPassed();

    /// Whether this player may have the offer at all. `log` receives the reasons.
    bool IsAvailable(std::string* log = nullptr) const;
    /// These three read the saved phase, and do not move it on.
    bool IsOnCoolDown() const { return State().Phase == OfferPhase::COOLDOWN; }
    bool IsLive() const { return IsAvailable() && !IsOnCoolDown(); }
    int SecondsLeft() const;

    /// Takes one step, and describes where the offer then stands.
    std::string UpdateStateFinishDate();
    /// Takes one step if the offer is available.
    Availability UpdateAndGetAvailability();
    void SaveStateAndFinishTime(OfferState state);

    /// The popup does not open by itself for a while after this. A new run of the game forgets it.
    void StartPopupTimeout();
    bool IsPopupTimeoutActive() const;

private:
    struct Terms;

    explicit TimedOffer(const Terms& terms) : mTerms(&terms) {}

    OfferState State() const;

    const Terms* mTerms;
    std::int64_t mWindowStart = 0;
};

}
