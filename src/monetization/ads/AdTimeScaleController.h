#pragma once

#include <string_view>

namespace Corvana::Framework
{

/// Stops the game's time while a full-screen ad or the consent form is on screen.
class AdTimeScaleController
{
public:
    static bool Enabled() { return _enabled; }
    /// Switching it off sets time going again at once.
    static void SetEnabled(bool enabled);

    static void Zero();
    static void Restore();

    /// Enabled again with no saved scale, as at the start of the process; the time scale itself is left alone.
    static void Reset();

private:
    static void InternalRestore();
    static void Log(std::string_view message);

    static inline bool _enabled = true;
    static inline float _timeScale = 0;
};

}
