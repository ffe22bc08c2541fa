/*
 * Hands permits to waiters first come, first served, with one queue for tasks and blocked threads.
 * Each attempt is a Ticket that either takes a free permit at once or queues; Release grants to
 * the front ticket or, with no one waiting, raises the count. Redeeming a granted ticket yields a
 * Permit, whose destructor releases again. The state is shared, so permits may outlive the
 * semaphore.
 */
#include "framework/util/AlterSemaphore.h"

#include "engine/core/CompletionSource.h"
#include "engine/core/Errors.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Corvana::Framework
{

class AlterSemaphore::State
{
public:
    State(int initialCount, int maximum) : count(initialCount), maxCount(maximum) {}

    void Release();

    std::mutex mutex;
    std::condition_variable_any granted;
    // Holds raw addresses, so a ticket can be neither copied nor moved and takes itself out when
    // destroyed.
    std::deque<Ticket*> queue;
    // Above zero only while the queue is empty. A permit passed to a waiter never shows here: with
    // a count of 0 and two waiters, a release grants the first and leaves 0.
    int count;
    const int maxCount;
};

/// A place in the queue. One that is destroyed unredeemed passes on the permit that it may have been granted.
class AlterSemaphore::Ticket
{
public:
    Ticket(std::shared_ptr<State> state, const std::stop_token& stop) : _state(std::move(state))
    {
        if (stop.stop_requested())
            throw Engine::OperationCanceledException();
        const std::scoped_lock lock(_state->mutex);
        if (_state->count == 0)
        {
            _state->queue.push_back(this);
            return;
        }
        --_state->count;
        isGranted = true;
        turn.TrySetResult();
    }

    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    ~Ticket()
    {
        // Null once redeemed: the permit now has the state.
        if (!_state)
            return;
        std::unique_lock lock(_state->mutex);
        // Still queued means never granted, so there is nothing to pass on.
        if (std::erase(_state->queue, this) > 0)
            return;
        // The permit's destructor locks the same mutex, which is not recursive.
        lock.unlock();
        const Permit unused = Redeem();
    }

    Permit Redeem() { return Permit(std::move(_state)); }

    bool isGranted = false;
    Engine::CompletionSource<> turn;

private:
    std::shared_ptr<State> _state;
};

void AlterSemaphore::State::Release()
{
    const std::scoped_lock lock(mutex);
    if (queue.empty())
    {
        if (count == maxCount)
            throw Engine::InvalidOperationException("The semaphore was released more often than it was taken.");
        ++count;
        return;
    }
    Ticket& next = *queue.front();
    queue.pop_front();
    next.isGranted = true;
    // All blocked threads share this condition; waking just one could pick a thread whose ticket
    // was not granted.
    granted.notify_all();

    // Posted, because a permit often goes back while its owner is being torn down, and the next task may be too.
    Engine::MainThread::Post([turn = next.turn] { turn.TrySetResult(); });
}

AlterSemaphore::Permit::~Permit()
{
    // Guarded because Release can throw, which must not escape a destructor.
    if (_state)
        Engine::RunGuarded([this] { _state->Release(); });
}

AlterSemaphore::AlterSemaphore(int initialCount, int maxCount) : _state(std::make_shared<State>(initialCount, maxCount))
{
    if (maxCount < 1 || initialCount < 0 || initialCount > maxCount)
        throw Engine::ArgumentException("The initial count must lie between zero and a positive maximum.");
}

Engine::Task<AlterSemaphore::Permit> AlterSemaphore::AcquireAsync(std::stop_token stop)
{
    Ticket ticket(_state, stop);
    // If the grant and the cancellation race, the first to reach the turn wins. A granted ticket
    // that loses is destroyed unredeemed and gives its permit to the next waiter.
    const std::stop_callback onStop(
        stop, [turn = ticket.turn] { Engine::MainThread::Post([turn] { turn.TrySetCanceled(); }); });
    co_await ticket.turn.Wait();
    co_return ticket.Redeem();
}

AlterSemaphore::Permit AlterSemaphore::Acquire(std::stop_token stop)
{
    // Keeps the mutex alive until the lock lets go, since Redeem moves the ticket's own reference
    // away.
    const auto state = _state;
    Ticket ticket(state, stop);
    // Declared after the ticket so that it unlocks first; the ticket's destructor may need the
    // mutex.
    std::unique_lock lock(state->mutex);
    // The result is that of the predicate, so a permit granted just as the stop comes is still
    // returned.
    if (!state->granted.wait(lock, stop, [&] { return ticket.isGranted; }))
        throw Engine::OperationCanceledException();
    return ticket.Redeem();
}

Engine::Task<> AlterSemaphore::WaitAsync(std::stop_token stop)
{
    Permit permit = co_await AcquireAsync(std::move(stop));
    // Emptied so that its destructor releases nothing; the caller now owes a Release.
    permit._state.reset();
}

void AlterSemaphore::Release()
{
    _state->Release();
}

int AlterSemaphore::CurrentCount() const
{
    const std::scoped_lock lock(_state->mutex);
    return _state->count;
}

}
