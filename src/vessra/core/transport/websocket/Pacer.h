#pragma once

#include "engine/net/NetworkClock.h"
#include "engine/net/Strand.h"

#include <functional>
#include <mutex>

namespace Corvana::Vessra
{

/// Runs jobs on the thread pool, one at a time and in order, with their starts spaced by an interval. A job that
/// follows a quiet spell does not wait. Any thread may post.
class Pacer
{
public:
    explicit Pacer(Engine::NetworkClock::Duration interval) : _interval(interval) {}

    void Post(std::function<void()> job);

private:
    const Engine::NetworkClock::Duration _interval;
    std::mutex _lock;
    Engine::NetworkClock::Duration _nextStart{};
    Engine::Strand _strand;
};

}
