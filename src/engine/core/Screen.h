#pragma once

#include "engine/core/Event.h"

namespace Engine
{

/// What the game asks of the device's screen. Whoever shows the window passes it on. Main thread only.
class Screen
{
public:
    /// Whether the screen should stay on while the game is in front, however long nothing is touched.
    static bool NeverSleeps() { return _neverSleeps; }
    static void SetNeverSleeps(bool value)
    {
        _neverSleeps = value;
        OnChanged.Raise();
    }

    static inline Event<> OnChanged;

private:
    static inline bool _neverSleeps = false;
};

}
