/*
 * Plays the game by looking at the screen and touching it, in steps of REACTION_TIME. Each public
 * method is a loop of React, which takes one look and makes at most one move, and Blink, which
 * lets time pass and counts a round when the game leaves it. The methods differ in when they stop
 * and in what they tap when React finds nothing to do. The count and the timers belong to the
 * player and carry over from one call to the next.
 */
#include "playtest/AttentivePlayer.h"

#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Popups.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/GameController.h"
#include "game/round/cards/BingoCardCell.h"
#include "playtest/Habits.h"
#include "playtest/Session.h"
#include "playtest/hands/Eyes.h"
#include "playtest/hands/Failure.h"
#include "playtest/hands/Finger.h"

#include <QSet>

#include <fmt/ranges.h>

namespace Playtest
{
namespace
{

using namespace Engine;
using App::GameController;

// The step of all the loops: REST takes 12 idle looks in a row, and LOST takes 80.
constexpr Seconds REACTION_TIME = 0.25s;
/// Popups follow one another with gaps shorter than this.
constexpr Seconds REST = 3s;
/// With nothing to do for so long, neither on the menu nor on the cards, the player tries the back key.
constexpr Seconds LOST = 20s;
/// Longer than the slowest round with everything that comes after it.
constexpr Seconds LONGEST_ROUND = 20min;
// Compared with all the rounds this player has ended, including those before PlayUntil was called.
constexpr int MOST_ROUNDS_IN_WAIT = 10;

/// What is on the screen, gathered in one look.
struct Sight
{
    void TakeIn(QQuickItem& item)
    {
        // A hidden item hides its children too, so the whole branch is left out.
        if (!item.isVisible())
            return;
        if (auto* cell = qobject_cast<App::BingoCardCell*>(&item))
        {
            if (!cell->Capped() && GameController::Instance()->CheckLevelNumber(cell->Number()))
                CalledCells.push_back(cell);
            return;
        }
        if (!item.objectName().isEmpty())
            Names.insert(item.objectName());
        for (QQuickItem* child : item.childItems())
            TakeIn(*child);
    }

    QSet<QString> Names;
    std::vector<App::BingoCardCell*> CalledCells;
};

bool TryTap(const QQuickItem& control)
{
    const auto point = IsInTransition(control) ? std::nullopt : ReachOf(control).Point;
    if (point)
        TapAt(*point);
    return point.has_value();
}

bool TryTapPath(std::string_view path)
{
    // Stops at the first control that takes the touch, so one call never taps twice.
    return std::ranges::any_of(FindVisible(path), [](const QQuickItem* control) { return TryTap(*control); });
}

bool FollowHabit(const Sight& sight)
{
    // The order of the table decides when several rows apply. The part before the slash is looked
    // up in the names already gathered, which spares a search for screens that are not up.
    for (const std::string_view path : Habits())
    {
        const std::string_view screen = path.substr(0, path.find('/'));
        if (sight.Names.contains(QString::fromUtf8(screen.data(), std::ssize(screen))) && TryTapPath(path))
            return true;
    }

    const Popup* popup = Popups::Topmost();
    if (!popup)
        return false;
    const std::string prefix = popup->objectName().toStdString() + "/";
    const auto isItsRow = [&](std::string_view path) { return path.starts_with(prefix); };
    // Only a popup without a row of its own is closed this way. One that has a row, but whose
    // control is out of reach for now, is left for a later look.
    return std::ranges::none_of(Habits(), isItsRow) && TryTapPath("CloseButton");
}

/// A room's chest appears as the gnome begins to speak, so the player stays for that.
bool LeaveHousing(const Sight& sight)
{
    return (sight.Names.contains("GnomeBubble") || sight.Names.contains("HousingPreloader")) &&
           !Popups::IsAnyVisible() && TryTapPath("Housing/ExitButton");
}

bool IsInRound()
{
    // Stays true after the last ball, until the round is left; IsAtRoundsEnd is the last part of
    // it.
    return GameController::Instance() && GameController::Instance()->Started();
}

bool IsAtRoundsEnd()
{
    return IsInRound() && GameController::Instance()->Finished();
}

bool IsOnMenu()
{
    const auto* menu = App::MainMenuController::Instance();
    return menu && menu->IsMenuVisible() && !menu->LevelUp() && !Popups::IsAnyVisible() && ReachOf("StartButton").Point;
}

}

void AttentivePlayer::PlayRounds(int count)
{
    for (Seconds rested{}; _roundsEnded < count || rested < REST; Blink())
    {
        const bool isIdle = !React();
        if (isIdle && IsAtRoundsEnd())
            TryTapPath("GameView/SkipButton");

        // Anything but an idle look at the menu starts the rest anew, so a popup that comes late
        // is still dealt with before the next round or the return.
        rested = isIdle && IsOnMenu() ? rested + REACTION_TIME : 0s;
        if (rested >= REST && _roundsEnded < count)
            TryTapPath("StartButton");
    }
}

void AttentivePlayer::PlayUntil(const std::function<bool()>& isSeen)
{
    for (; !isSeen(); Blink())
    {
        if (_roundsEnded >= MOST_ROUNDS_IN_WAIT)
            throw Failure("it did not come in {} rounds", _roundsEnded);
        if (!React() && (IsAtRoundsEnd() || IsOnMenu()))
            TryTapPath(IsInRound() ? "GameView/SkipButton" : "StartButton");
    }
}

void AttentivePlayer::PlayToLastBall()
{
    // React is called on every pass, and the loop ends only once it finds nothing left to daub.
    // SkipButton is not tapped here, which would leave the round.
    for (; React() || !IsAtRoundsEnd(); Blink())
    {
        if (IsOnMenu())
            TryTapPath("StartButton");
    }
}

void AttentivePlayer::PlayFor(Seconds span)
{
    // Whole steps are played, so a span of 1.1 s takes five of them, or 1.25 s.
    for (Seconds played{}; played < span; played += REACTION_TIME, Blink())
    {
        if (!React() && IsOnMenu())
            TryTapPath("StartButton");
    }
}

bool AttentivePlayer::React()
{
    _session.Game();
    // Noted here as well as in Blink, so that a round already under way is counted even if it ends
    // in a new player's first step.
    _wasInRound = _wasInRound || IsInRound();
    Sight sight;
    sight.TakeIn(Stage::Current().Root());
    const bool knowsTheWay = FollowHabit(sight) || LeaveHousing(sight);
    // Waiting for the next ball is not being lost, though there is nothing to tap.
    const bool isAtHome = IsOnMenu() || (IsInRound() && !Popups::IsAnyVisible());
    _lostFor = knowsTheWay || isAtHome ? 0s : _lostFor + REACTION_TIME;
    if (_lostFor >= LOST)
    {
        _lostFor = {};
        PressBack();
        return true;
    }
    if (knowsTheWay)
        return true;
    // One cell for each look; other called cells wait for the next.
    return std::ranges::any_of(sight.CalledCells, [](const QQuickItem* cell) { return TryTap(*cell); });
}

void AttentivePlayer::Blink()
{
    _session.Advance(REACTION_TIME);
    _sinceLastRound += REACTION_TIME;

    const bool isInRound = IsInRound();
    // Stores the present state and tests the former one, so this holds only in the step in which
    // the round is left.
    if (std::exchange(_wasInRound, isInRound) && !isInRound)
    {
        ++_roundsEnded;
        _sinceLastRound = {};
    }
    // The time is reset only by the end of a round, so this also catches a game that keeps
    // reacting without getting anywhere.
    if (_sinceLastRound > LONGEST_ROUND)
        throw Failure("no way on after {} rounds; within reach are {}", _roundsEnded, TappableControls());
}

}
