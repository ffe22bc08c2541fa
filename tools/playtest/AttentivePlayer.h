#pragma once

#include "engine/core/Time.h"

#include <functional>

namespace Playtest
{

class Session;

/// Plays by real touches as someone would who misses no number and buys nothing. What it does about popups is the
/// table in Habits.cpp.
class AttentivePlayer
{
public:
    explicit AttentivePlayer(Session& session) : _session(session) {}

    /// Plays from wherever the game stands until `count` rounds have ended, counting one that is under way, and then on
    /// to a menu at rest. Throws `Failure` at a dead end.
    void PlayRounds(int count);
    /// Plays on, round after round, until `isSeen` holds.
    void PlayUntil(const std::function<bool()>& isSeen);
    /// Plays until the round's last ball has been drawn and daubed, and leaves the round open.
    void PlayToLastBall();
    /// Plays for a while, starting a round if the menu is up.
    void PlayFor(Engine::Seconds span);

private:
    /// Daubs or gets past a popup, if there is call for that. Gives whether it did.
    bool React();
    /// Lets a moment pass, and notes the end of a round.
    void Blink();

    Session& _session;
    int _roundsEnded = 0;
    bool _wasInRound = false;
    Engine::Seconds _sinceLastRound{};
    Engine::Seconds _lostFor{};
};

}
