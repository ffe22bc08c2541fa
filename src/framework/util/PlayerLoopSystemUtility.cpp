/*
 * Ties a system's update to the loop's appended phase through its `Hook` scope; clearing that
 * scope unties it.
 */
#include "framework/util/PlayerLoopSystemUtility.h"

#include "engine/core/FrameLoop.h"

namespace Corvana::Framework
{

void PlayerLoopSystemUtility::AddLoopSystem(const LoopSystem& system)
{
    Engine::FrameLoop::On(Engine::Phase::Appended).Add(system.Hook, system.Update);
}

void PlayerLoopSystemUtility::RemoveLoopSystem(LoopSystem& system)
{
    system.Hook.Clear();
}

}
