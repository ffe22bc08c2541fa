/*
 * Plays the game at random and checks after each action that nothing was lost. Run takes a
 * snapshot of the saved progress, lets Act draw one weighted action, advances the session by a
 * random span and compares the saved state with the snapshot. Actions leave a line through Note,
 * and the latest of these go into the message of a Failure. When the actions are done, the
 * troubles are ended, and an attentive player must still reach the menu and finish one more round.
 * The random choices come from one generator, so adding or reordering a draw changes the run that
 * a seed gives.
 */
#include "playtest/endurance/Monkey.h"

#include "app/GameInstance.h"
#include "engine/core/Console.h"
#include "engine/scene/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/round/GameController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "playtest/AttentivePlayer.h"
#include "playtest/Session.h"
#include "playtest/endurance/Progress.h"
#include "playtest/endurance/Troubles.h"
#include "playtest/hands/Eyes.h"
#include "playtest/hands/Failure.h"
#include "playtest/hands/Finger.h"

#include <fmt/ranges.h>

#include <cmath>
#include <functional>
#include <numeric>

namespace Playtest
{
namespace
{

using namespace Engine;

constexpr std::size_t ACTIONS_REPORTED = 12;

/// The cells of a card, like the pictures of the gallery, are one kind: they differ only in a number.
QString KindOf(const QQuickItem& control, const QString& screen)
{
    // Digits go from the screen's name as well as from the control's: "Gallery/Card12" and
    // "Gallery/Card7" both become "Gallery/Card".
    QString kind = screen + '/' + control.objectName();
    kind.removeIf([](QChar letter) { return letter.isDigit(); });
    return kind;
}

void GatherControls(QQuickItem& item, const QString& screen, std::map<QString, std::vector<QQuickItem*>>& byKind)
{
    // In Qt an item inside an invisible one is invisible too, so the whole branch can be skipped.
    if (!item.isVisible())
        return;
    if (!item.objectName().isEmpty() && IsControl(item))
        byKind[KindOf(item, screen)].push_back(&item);
    // A named view is itself filed under the screen around it, and only what is inside it goes
    // under its own name. An unnamed view passes the outer name on.
    const bool isScreen = item.inherits("Engine::View") && !item.objectName().isEmpty();
    for (QQuickItem* child : item.childItems())
        GatherControls(*child, isScreen ? item.objectName() : screen, byKind);
}

/// Two of a kind would each pay their reward, or take their price.
void ExpectNoPopupTwice()
{
    const Popup* top = Popups::Topmost();
    if (!top)
        return;
    // A popup that is hiding does not count as a twin, so one may close while another of the same
    // name opens.
    const auto isTwin = [&](const QQuickItem* item) {
        const auto* popup = qobject_cast<const Popup*>(item);
        return popup && popup != top && popup->objectName() == top->objectName() && popup->isVisible() &&
               !popup->IsHiding();
    };
    if (!top->IsHiding() && std::ranges::any_of(top->parentItem()->childItems(), isTwin))
        throw Failure("{} is open twice", top->objectName().toStdString());
}

int RoundsFinished()
{
    return App::UserData::Instance().gamesFinished;
}

}

Monkey::Monkey(Session& session) : _session(session), _random(Random(session.GetSetup().Seed).Fork()) {}

void Monkey::Run(int actions)
{
    // The key must stay among the names in SavedProgress, or at() throws std::out_of_range.
    const int roundsBefore = SavedProgress().at("Persistent_gamesFinished");
    // Declared outside the try block so that the report can tell how many actions were completed.
    // The one that failed is not counted: a failure in the very first reads "after 0 actions".
    int done = 0;
    try
    {
        for (; done < actions; ++done)
        {
            // Taken anew before each action, so a loss is pinned to the action just done and not
            // to an earlier one.
            const Progress progress = SavedProgress();
            Act();
            // Mostly too soon for what the last action began to have ended.
            _session.Advance(Seconds(_random.Range(0.f, _random.Value() < 0.6f ? 0.15f : 1.f)));
            _session.Log().ThrowOnException();
            ExpectNothingLostSince(progress);
            ExpectNoPopupTwice();
        }
        // Kept inside the try block, so that a failure here also gets the seed and the last
        // actions.
        ExpectGameGoesOn();
    }
    catch (const Failure& failure)
    {
        throw Failure("seed {}, after {} actions: {}\nThe last were:\n  {}", _session.GetSetup().Seed, done,
                      failure.what(), fmt::join(_latest, "\n  "));
    }
    fmt::print("monkey: {} actions, {} kinds of control, {} rounds, {} coins, {} frames\n", actions, _taps.size(),
               RoundsFinished() - roundsBefore, App::UserData::Instance().coins.Value(), Time::FrameCount());
}

void Monkey::Act()
{
    struct Action
    {
        int Weight;
        void (Monkey::*Do)();
    };
    // The weights need no round sum, since TOTAL is computed from them. Here it is 1010, so
    // TapControl comes up in 540 of 1010 draws.
    static constexpr Action ACTIONS[] = {
        {540, &Monkey::TapControl},  {80, &Monkey::TapTwoControls}, {80, &Monkey::TapAnywhere},
        {60, &Monkey::DragAnywhere}, {70, &Monkey::GoBack},         {30, &Monkey::Leave},
        {20, &Monkey::MoveDate},     {50, &Monkey::Trouble},        {30, &Monkey::Idle},
        {25, &Monkey::PlayWell},     {15, &Monkey::PlayRoundOut},   {10, &Monkey::FindMenu},
    };
    static constexpr int TOTAL =
        std::transform_reduce(ACTIONS, std::end(ACTIONS), 0, std::plus(), std::mem_fn(&Action::Weight));

    // The predicate lowers the roll by each weight in turn until it falls below zero. A roll of
    // 600 becomes 60 after TapControl and -20 after TapTwoControls, which is chosen. As the roll
    // is always below TOTAL, some action is found and the iterator can be used unchecked.
    int roll = _random.Range(0, TOTAL);
    const auto action = std::ranges::find_if(ACTIONS, [&](const Action& each) { return (roll -= each.Weight) < 0; });
    (this->*action->Do)();
}

// Callers other than Trouble note an action before doing it, so when it fails it is the last line
// of the report. Trouble learns only afterwards what was done.
void Monkey::Note(std::string action)
{
    Console::Info("[Monkey] " + action);
    _latest.push_back(std::move(action));
    if (_latest.size() > ACTIONS_REPORTED)
        _latest.pop_front();
}

void Monkey::ExpectGameGoesOn()
{
    // Comes first, because the injected failures could keep even an attentive player from
    // finishing a round.
    EndTroubles(_session);
    const Progress progress = SavedProgress();
    FindMenu();
    // Read after FindMenu, so a round that ends on the way to the menu is not taken for the one
    // played here. Exactly one more must be counted: none and two are both failures.
    const int rounds = RoundsFinished();
    AttentivePlayer(_session).PlayRounds(1);
    if (RoundsFinished() != rounds + 1)
        throw Failure("one more round made {} of {} finished rounds", RoundsFinished(), rounds);
    ExpectNothingLostSince(progress);
}

QPointF Monkey::AnyPoint()
{
    const QSize window = Stage::Current().Window().size();
    // The braces make the compiler evaluate x before y. With parentheses the order would be open,
    // and a seed could give other points elsewhere. The upper bounds are excluded, so the point
    // lies inside the window.
    return QPoint{_random.Range(0, window.width()), _random.Range(0, window.height())};
}

void Monkey::TapControl()
{
    std::map<QString, std::vector<QQuickItem*>> byKind;
    GatherControls(Stage::Current().Root(), {}, byKind);

    // A lottery in which a kind's chance falls with the taps that it has had.
    std::multimap<float, QString> order;
    // Each kind draws one ticket, however many controls it has, and the lowest goes first. A draw
    // of 0.5 gives 0.5 to a kind never tapped and 1.5 to one with eight taps. The map's sorted
    // order keeps the draws the same for a seed.
    for (const auto& [kind, controls] : byKind)
        order.emplace(_random.Value() * std::sqrt(1.f + (_taps.contains(kind) ? _taps.at(kind) : 0)), kind);
    for (const auto& [ticket, kind] : order)
    {
        const auto& controls = byKind.at(kind);
        const QQuickItem& control = *controls[_random.Range(0, static_cast<int>(controls.size()))];
        // Only one control of each kind is tried. If it cannot be reached, the next ticket has its
        // turn.
        if (const auto point = ReachOf(control).Point)
        {
            // Counted only when a tap really follows, so a kind that is out of reach keeps its
            // good chance.
            ++_taps[kind];
            Note("tap " + (kind.section('/', 0, 0) + '/' + control.objectName()).toStdString());
            return TapAt(*point);
        }
    }
    TapAnywhere();
}

// The second tap comes with no more than the frames of the first between them, so it can hit the
// game while it still responds to the first.
void Monkey::TapTwoControls()
{
    TapControl();
    if (_random.Value() < 0.5f)
        return TapControl();
    Note("tap there again");
    TapAt(Input::PointerPosition());
}

void Monkey::TapAnywhere()
{
    const QPointF point = AnyPoint();
    Note(fmt::format("tap pixel {} {}", point.x(), point.y()));
    TapAt(point);
}

void Monkey::DragAnywhere()
{
    const QPointF from = AnyPoint();
    const QPointF to = AnyPoint();
    Note(fmt::format("drag from pixel {} {} to {} {}", from.x(), from.y(), to.x(), to.y()));
    DragBetween(from, to);
}

void Monkey::GoBack()
{
    Note("back");
    PressBack();
}

void Monkey::Leave()
{
    // The exponent is drawn evenly, so short and long absences are equally likely by order of
    // magnitude: from 0.1 s up to 10^5.5 s, about 3.7 days.
    const Seconds span(std::pow(10.f, _random.Range(-1.f, 5.5f)));
    Note(fmt::format("leave for {:.1f} s", span.count()));
    _session.Game().SetInBackground(true);
    // The whole absence passes as a single step, not frame by frame.
    _session.Game().Step(span);
    _session.Game().SetInBackground(false);
}

void Monkey::MoveDate()
{
    // From one day back to nearly three days ahead. Each shift starts from the current date, so
    // shifts add up over a run.
    const std::chrono::minutes shift(_random.Range(-24 * 60, 72 * 60));
    Note(fmt::format("move the date by {} min", shift.count()));
    Time::SetUtcNow(Time::UtcNow() + shift);
}

void Monkey::Trouble()
{
    Note(CauseTrouble(_session, _random));
}

void Monkey::Idle()
{
    const Seconds span(_random.Range(1.f, 7.f));
    Note(fmt::format("wait {:.1f} s", span.count()));
    _session.Advance(span);
}

void Monkey::PlayWell()
{
    const Seconds span(_random.Range(1.f, 10.f));
    Note(fmt::format("play well for {:.1f} s", span.count()));
    AttentivePlayer(_session).PlayFor(span);
}

void Monkey::FindMenu()
{
    Note("find the way to the menu");
    // Asks for no rounds, only for the way to the menu. Prizes still owed there would mean that
    // the game had come to rest without handing them out.
    AttentivePlayer(_session).PlayRounds(0);
    if (const std::string owed = Preferences::GetString(App::PreferenceKeys::OWED_PRIZES); !owed.empty())
        throw Failure("the menu is at rest, but the player is still owed {}", owed);
}

/// Left to itself, a monkey gives up nearly every round, and would never see what follows one.
void Monkey::PlayRoundOut()
{
    // Without a started round there is nothing to play out, so the turn goes to an ordinary tap.
    const auto* round = App::GameController::Instance();
    if (!round || !round->Started())
        return TapControl();
    Note("play the round out");
    AttentivePlayer(_session).PlayToLastBall();
}

}
