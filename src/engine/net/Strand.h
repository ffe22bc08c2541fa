#pragma once

#include "engine/net/NetworkClock.h"

#include <functional>
#include <memory>

namespace Engine
{

/// Runs jobs on the thread pool one at a time, in the order they were posted, so that what only they touch needs no
/// lock. A job may block. Any thread may post; copies share one queue, which outlives them until it has run dry.
class Strand
{
public:
    Strand();

    /// What `job` throws goes to the console's exception channel.
    void Post(std::function<void()> job) const;
    void PostAt(NetworkClock::Duration due, std::function<void()> job) const;
    void PostAfter(NetworkClock::Duration delay, std::function<void()> job) const;

private:
    struct Queue;
    std::shared_ptr<Queue> _queue;
};

}
