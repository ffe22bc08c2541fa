#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Engine
{

/// A part of the screen that is shown and hidden with a transition, on real time. QML says how that looks by binding
/// to `presence`, and never sets `visible`. A view takes no presses while it hides.
class View : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT
    /// From 0 when hidden to 1 when shown, at an even pace.
    Q_PROPERTY(double presence READ Presence NOTIFY presenceChanged)
    Q_PROPERTY(bool shownAtStart MEMBER _shownAtStart)
    Q_PROPERTY(float showDuration MEMBER _showDuration)
    Q_PROPERTY(float hideDuration MEMBER _hideDuration)
    /// Whether the view's opacity follows `presence`.
    Q_PROPERTY(bool fades MEMBER _fades)
    /// Whether, fading in from nothing, it still shows nothing in the frame in which it began, so that the frame that
    /// makes it is not also the one that paints it. Popups always do.
    Q_PROPERTY(bool firstFrameEmpty MEMBER _firstFrameEmpty)

public:
    explicit View(QQuickItem* parent = nullptr);

    /// The live view with this object name, or null.
    static View* Find(std::string_view name);

    /// Each turns a transition the other way round where it stands, and raises nothing when there is nothing to do.
    Q_INVOKABLE virtual void Show(bool instantly = false);
    Q_INVOKABLE virtual void Hide(bool instantly = false);

    bool IsHidden() const { return _state == State::Hidden; }
    bool IsShowing() const { return _state == State::Showing; }
    bool IsShown() const { return _state == State::Shown; }
    bool IsHiding() const { return _state == State::Hiding; }
    double Presence() const { return _presence; }

    Event<> OnShowStarted;
    Event<> OnShowFinished;
    Event<> OnHideStarted;
    Event<> OnHideFinished;

signals:
    void presenceChanged();
    void showStarted();
    void showFinished();
    void hideStarted();
    void hideFinished();

protected:
    void componentComplete() override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

    bool _fades = true;
    bool _firstFrameEmpty = false;

private:
    enum class State
    {
        Hidden,
        Showing,
        Shown,
        Hiding,
    };

    void Transit(State state, bool instantly);
    void FinishTransition();
    void SetPresence(double presence);
    void Announce(Event<>& event, void (View::*signal)());

    State _state = State::Hidden;
    double _presence = 0;
    bool _shownAtStart = false;
    float _showDuration = 0.25f;
    float _hideDuration = 0.2f;
    Scope _transition;
};

}
