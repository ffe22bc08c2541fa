#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace Engine
{

/// The stages of a frame, in order. Posted actions run before the first, and waiting tasks resume after `Update`.
enum class Phase
{
    Update,     ///< Components.
    Animation,  ///< Tweens and timelines.
    LateUpdate, ///< What follows the frame's movement.
    Destroy,    ///< Deferred destruction.
    Appended,   ///< Systems that the application adds.
    Save,       ///< The frame's preferences are committed.
};

/// The heartbeat. The window steps it sixty times a second; tests step it by hand. An error in any handler, task or
/// posted action goes to the console's exception channel, and the frame goes on.
class FrameLoop
{
public:
    static constexpr Seconds FRAME = Seconds(1.0 / 60);

    static Event<>& On(Phase phase);

    /// Runs one frame that lasts `length`.
    static void Step(Seconds length = FRAME);

    /// Runs as many ordinary frames as fill `span`.
    static void Advance(Seconds span);

    /// Ends the process's background work in order: closes `MainThread`, which releases any worker that waits on it,
    /// cancels the global scope's tasks, and joins the thread pool. Then opens `MainThread` again, so that the engine
    /// can run another game in the same process.
    static void ShutDown();

    /// Has `task` woken in the next frame. Coroutines say `co_await NextFrame()`.
    static void WakeNextFrame(Waker task);
};

}
