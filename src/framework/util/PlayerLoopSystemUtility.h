#pragma once

#include "engine/core/Scope.h"

#include <functional>

namespace Corvana::Framework
{

/// Something that the frame loop calls once a frame, until it is removed or destroyed.
struct LoopSystem
{
    std::function<void()> Update;
    Engine::Scope Hook;
};

class PlayerLoopSystemUtility
{
public:
    /// Systems run in the order they were added, after the frame's components, tasks and animations.
    static void AddLoopSystem(const LoopSystem& system);
    static void RemoveLoopSystem(LoopSystem& system);
};

}
