/*
 * Runs callbacks in list order and catches whatever each one throws at its own turn, so a failure
 * costs only the rest of that callback.
 */
#include "monetization/analytics/app/ActionUtility.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Corvana::Framework
{

void ActionUtility::SafeInvoke(const std::vector<std::function<void()>>& actions)
{
    for (const auto& action : actions)
    {
        try
        {
            if (action)
                action();
        }
        catch (...)
        {
            // A catch-all has no exception object to name, so the current exception is passed on
            // instead.
            Engine::Console::Error(Engine::Format("[{0}] Exception in callback: {1}", "ActionUtility",
                                                  Engine::Describe(std::current_exception())));
        }
    }
}

}
