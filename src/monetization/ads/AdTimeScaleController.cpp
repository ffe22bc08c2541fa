/*
 * Stops the engine's time and later sets it going at the speed it had. Zero saves the running
 * scale, and both Restore and switching off go through InternalRestore to put it back. The flag
 * and the saved scale are static, so every caller shares them.
 */
#include "monetization/ads/AdTimeScaleController.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

#include <limits>
#include <utility>

namespace Corvana::Framework
{

using namespace Engine;

void AdTimeScaleController::SetEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) && !enabled)
        InternalRestore();
}

void AdTimeScaleController::Zero()
{
    if (!_enabled)
        return Log("[AdTimeScaleController] Zero - not enabled");
    // When time already stands still, nothing is saved. A second Zero after one that saved 1.5
    // would otherwise replace 1.5 with 0.
    if (Time::Scale() <= 0)
        return;
    _timeScale = Time::Scale();
    Time::SetScale(0);
    Log(Format("[AdTimeScaleController] Zero - Saved time scale = {0}", _timeScale));
}

void AdTimeScaleController::Restore()
{
    if (!_enabled)
        return Log("[AdTimeScaleController] Restore - not enabled");
    InternalRestore();
}

void AdTimeScaleController::Reset()
{
    _enabled = true;
    _timeScale = 0;
}

void AdTimeScaleController::InternalRestore()
{
    // Without a saved scale, a stopped game goes to 1, while one that is running keeps its scale.
    if (_timeScale > 0)
        Time::SetScale(_timeScale);
    else if (Time::Scale() <= std::numeric_limits<float>::denorm_min())
        Time::SetScale(1);
    else
        return;
    Log(Format("[AdTimeScaleController] Restored time scale = {0}", Time::Scale()));
}

void AdTimeScaleController::Log(std::string_view message)
{
    // The mode applies to the whole Info channel, so it is put back after this one message.
    const StackTraceMode mode = Console::GetStackTraceMode(LogChannel::Info);
    Console::SetStackTraceMode(LogChannel::Info, StackTraceMode::None);
    Console::Info(message);
    Console::SetStackTraceMode(LogChannel::Info, mode);
}

}
