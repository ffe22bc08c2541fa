#pragma once

#include "engine/core/Event.h"

namespace Engine
{

/// The life of the application as a whole. The window reports changes here, and so does anything that covers the game
/// as another application would (an ad, a purchase sheet). Main thread only. One handler's error does not keep an event
/// from the others.
class Application
{
public:
    /// True when the application goes to the background, false when it returns.
    static Event<bool>& OnPause();
    static Event<bool>& OnFocus();
    /// Raised once, while everything still works, just before the process ends.
    static Event<>& OnQuitting();

    static bool IsPaused();
    static bool HasFocus();

    /// These raise their event when the state changes.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    /// While anything covers the game it stays paused, whatever the window reports. Each `Cover` needs an `Uncover`.
    static void Cover();
    static void Uncover();

    /// Asks whoever steps the frames to end the application after this one.
    static void Quit();
    static bool IsQuitRequested();

    /// Raises `OnQuitting`, the first time it is called.
    static void NotifyQuitting();

    /// Forgets a quit, the covers and the background, as at the start of the process, so that another run can start in
    /// it. No event is raised, and the handlers stay.
    static void Reset();
};

}
