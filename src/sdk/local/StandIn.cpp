/*
 * Schedules the answers of simulated services on the object's scope, by real time.
 */
#include "sdk/local/StandIn.h"

#include <utility>

namespace Sdk::Local
{

void StandIn::Answer(Script& script, std::function<void(bool)> answer)
{
    // Attempt runs now, so success is settled at the call; changing the script during the delay
    // does not alter this answer.
    GetScope().After(script.Delay, std::bind_front(std::move(answer), script.Attempt()), Engine::Clock::Real);
}

void StandIn::Later(std::function<void()> action)
{
    GetScope().After({}, std::move(action), Engine::Clock::Real);
}

}
