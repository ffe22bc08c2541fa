#pragma once

#include "engine/core/Task.h"

#include <limits>
#include <memory>
#include <stop_token>

namespace Corvana::Framework
{

/// A counting semaphore that tasks await and workers block on. Permits go to waiters in the order they came, and a
/// waiter that gives up (its task is destroyed, or its `stop` comes) takes none. Any thread may release.
///
///     const auto permit = co_await _semaphore.AcquireAsync();
class AlterSemaphore
{
    class State;

public:
    /// A permit that goes back when it is destroyed, also if that is because its task was cancelled.
    class [[nodiscard]] Permit
    {
    public:
        Permit(Permit&&) noexcept = default;
        ~Permit();

    private:
        friend AlterSemaphore;
        explicit Permit(std::shared_ptr<State> state) : _state(std::move(state)) {}

        std::shared_ptr<State> _state;
    };

    explicit AlterSemaphore(int initialCount, int maxCount = std::numeric_limits<int>::max());
    AlterSemaphore(const AlterSemaphore&) = delete;
    AlterSemaphore& operator=(const AlterSemaphore&) = delete;

    /// Ends at once when a permit is free. Throws `OperationCanceledException` when `stop` comes first.
    Engine::Task<Permit> AcquireAsync(std::stop_token stop = {});

    /// Blocks instead, so it is for workers.
    Permit Acquire(std::stop_token stop = {});

    /// Like `AcquireAsync`, for a caller that gives the permit back by `Release`.
    Engine::Task<> WaitAsync(std::stop_token stop = {});

    /// Throws `InvalidOperationException` when the count is at its maximum.
    void Release();

    int CurrentCount() const;

private:
    class Ticket;

    std::shared_ptr<State> _state;
};

}
