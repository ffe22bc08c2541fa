#pragma once

#include "game/round/rules/RoundTotals.h"

namespace App
{

/// The keys, gifts and tickets that a finished round has won and that are not yet spent or handed out. They are kept in
/// the preferences, so a player who quits among the popups after a round gets their worth at the next start.
struct RoundLeftovers
{
    /// Call it whenever one of the three totals changes after the round.
    static void Note(const RoundTotals& won);
    /// Gives what is noted, and forgets it. A count beyond what a round can win is taken as the most it can.
    static RoundLeftovers Take();

    int Map = 1;
    int Keys = 0;
    int Gifts = 0;
    int Tickets = 0;
};

}
