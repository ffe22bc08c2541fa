/*
 * Turns Show and Hide into a timed change of one number, the presence, and settles state and
 * visibility at its end. Both go through Transit, which announces the start and plays a tween that
 * feeds SetPresence and then calls FinishTransition. The tween is tied to the _transition scope,
 * so clearing that scope lets a new transition replace a running one.
 */
#include "engine/ui/View.h"

#include "engine/core/Errors.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Tween.h"

namespace Engine
{

View::View(QQuickItem* parent) : Component(parent)
{
    setVisible(false);
    setFiltersChildMouseEvents(true);
}

View* View::Find(std::string_view name)
{
    for (View* view : FindComponents<View>())
    {
        if (view->objectName().toStdString() == name)
            return view;
    }
    return nullptr;
}

void View::Show(bool instantly)
{
    // While already showing, only an instant call gets through, and it cuts the running transition
    // short.
    if (!IsShown() && (instantly || !IsShowing()))
        Transit(State::Showing, instantly);
}

void View::Hide(bool instantly)
{
    if (!IsHidden() && (instantly || !IsHiding()))
        Transit(State::Hiding, instantly);
}

void View::componentComplete()
{
    Component::componentComplete();
    if (_shownAtStart)
    {
        // Set directly rather than through Transit, so a view shown from the start raises no start
        // or finish events.
        _state = State::Shown;
        setVisible(true);
    }
    SetPresence(_shownAtStart ? 1 : 0);
}

bool View::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    return IsHiding() && event->type() == QEvent::MouseButtonPress;
}

void View::Transit(State state, bool instantly)
{
    const bool showing = state == State::Showing;
    _transition.Clear();
    // Unchanged when a running transition is merely cut short, whose start has already been
    // announced.
    if (std::exchange(_state, state) != state)
    {
        setVisible(true);
        showing ? Announce(OnShowStarted, &View::showStarted) : Announce(OnHideStarted, &View::hideStarted);
        if (_state != state) // A handler has turned the view round again.
            return;
    }
    if (instantly)
        return FinishTransition();

    const float from = float(_presence);
    // Only the remaining way takes time: hiding from presence 0.4 with a duration of 0.2 lasts
    // 0.08 seconds.
    const float seconds = showing ? _showDuration * (1 - from) : _hideDuration * from;
    Tween transition = Tween::Value(from, showing ? 1 : 0, seconds, [this](float presence) { SetPresence(presence); })
                           .Eased(Ease::Linear)
                           .OnComplete([this] { FinishTransition(); })
                           .InRealTime();
    if (showing && from == 0 && _fades && _firstFrameEmpty)
        transition = transition.CountingFromPlay();
    transition.Play(_transition);
}

void View::FinishTransition()
{
    // Read before _state is overwritten, since only the old state tells which way the transition
    // went.
    const bool shown = IsShowing();
    _state = shown ? State::Shown : State::Hidden;
    SetPresence(shown ? 1 : 0);
    setVisible(shown);
    shown ? Announce(OnShowFinished, &View::showFinished) : Announce(OnHideFinished, &View::hideFinished);
}

void View::SetPresence(double presence)
{
    _presence = presence;
    if (_fades)
        setOpacity(presence);
    emit presenceChanged();
}

void View::Announce(Event<>& event, void (View::*signal)())
{
    if (!IsAlive())
        return;
    RunGuarded([&] { event.Raise(); });
    emit(this->*signal)();
}

}
