/*
 * Books each job the later of now and the next free slot: with a 50 ms interval, three jobs posted
 * together after a pause start at 0, 50 and 100 ms.
 */
#include "vessra/core/transport/websocket/Pacer.h"

#include <algorithm>

namespace Corvana::Vessra
{

void Pacer::Post(std::function<void()> job)
{
    const std::scoped_lock lock(_lock);
    const auto now = Engine::NetworkClock::Now();
    const auto start = std::max(now, _nextStart);
    _nextStart = start + _interval;
    _strand.PostAt(start, std::move(job));
}

}
