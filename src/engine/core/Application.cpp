/*
 * Keeps the pause, focus and quit flags in one process-wide state and raises an event when one of
 * the observed states changes. Whether the game is paused is derived from two causes, the
 * background flag and the count of covers, so `SetPaused`, `Cover` and `Uncover` all end in the
 * same recomputation.
 */
#include "engine/core/Application.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"

namespace Engine
{

namespace
{

struct State
{
    Event<bool> onPause;
    Event<bool> onFocus;
    Event<> onQuitting;
    bool inBackground = false;
    int covers = 0;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
};

State& TheState()
{
    static Immortal<State> state;
    return *state;
}

template <typename... Args>
void RaiseGuarded(const Event<Args...>& event, Args... arguments)
{
    event.ForEachHandler([&](const auto& handler) { RunGuarded([&] { handler(arguments...); }); });
}

void UpdatePaused()
{
    State& state = TheState();
    const bool paused = state.inBackground || state.covers > 0;
    // The new value is stored before the event goes out, so a handler that calls `IsPaused`
    // already sees it. With the background flag set and one cover, `SetPaused(false)` raises
    // nothing; the later `Uncover` raises false.
    if (std::exchange(state.paused, paused) != paused)
        RaiseGuarded(state.onPause, paused);
}

}

Event<bool>& Application::OnPause()
{
    return TheState().onPause;
}

Event<bool>& Application::OnFocus()
{
    return TheState().onFocus;
}

Event<>& Application::OnQuitting()
{
    return TheState().onQuitting;
}

bool Application::IsPaused()
{
    return TheState().paused;
}

bool Application::HasFocus()
{
    return TheState().focused;
}

void Application::SetPaused(bool paused)
{
    TheState().inBackground = paused;
    UpdatePaused();
}

void Application::Cover()
{
    ++TheState().covers;
    UpdatePaused();
}

void Application::Uncover()
{
    --TheState().covers;
    UpdatePaused();
}

void Application::SetFocused(bool focused)
{
    if (std::exchange(TheState().focused, focused) != focused)
        RaiseGuarded(OnFocus(), focused);
}

void Application::Quit()
{
    TheState().quitRequested = true;
}

bool Application::IsQuitRequested()
{
    return TheState().quitRequested;
}

void Application::NotifyQuitting()
{
    // Set before raising, so a handler that calls this again does not start a second round.
    if (!std::exchange(TheState().quitting, true))
        RaiseGuarded(OnQuitting());
}

void Application::Reset()
{
    State& state = TheState();
    state.inBackground = state.paused = state.quitRequested = state.quitting = false;
    state.covers = 0;
    state.focused = true;
}

}
