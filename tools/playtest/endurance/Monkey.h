#pragma once

#include "engine/core/Random.h"

#include <QPointF>
#include <QString>

#include <deque>
#include <map>
#include <string>

namespace Playtest
{

class Session;

/// Touches, drags, presses back, leaves and returns, and moves the date at random, while the outside services fail at
/// random. What it does follows from the session's seed, so offline a seed repeats a run. Each action is written to the
/// console as "[Monkey] ...".
class Monkey
{
public:
    explicit Monkey(Session& session);

    /// Throws `Failure` when progress is lost, a balance is negative or something reaches the exception channel, and
    /// when afterwards an attentive player cannot reach the menu and finish a round.
    void Run(int actions);

private:
    void Act();
    void Note(std::string action);
    void ExpectGameGoesOn();
    QPointF AnyPoint();

    void TapControl();
    void TapTwoControls();
    void TapAnywhere();
    void DragAnywhere();
    void GoBack();
    void Leave();
    void MoveDate();
    void Trouble();
    void Idle();
    void PlayWell();
    void FindMenu();
    void PlayRoundOut();

    Session& _session;
    Engine::Random _random;
    /// By the kind of control, so that rare ones get their turn.
    std::map<QString, int> _taps;
    std::deque<std::string> _latest;
};

}
