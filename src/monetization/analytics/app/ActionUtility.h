#pragma once

#include <functional>
#include <vector>

namespace Corvana::Framework
{

class ActionUtility
{
public:
    /// Calls each action that is not empty. An error is logged, and the next action still runs.
    static void SafeInvoke(const std::vector<std::function<void()>>& actions);
};

}
