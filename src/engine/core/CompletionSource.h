#pragma once

#include "engine/core/Errors.h"
#include "engine/core/MainThread.h"
#include "engine/core/Task.h"

#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine
{

/// Turns a callback into something a task can await. Copies share one outcome, and the first to set it wins.
///
/// It may be completed on any thread. Waiting tasks always resume on the main thread: inside the call if that is where
/// it was made, otherwise in the next frame.
template <typename T = void>
class CompletionSource
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return Complete(Value(), nullptr);
    }

    bool TrySetResult(Value value) const
        requires(!std::is_void_v<T>)
    {
        return Complete(std::move(value), nullptr);
    }

    bool TrySetException(std::exception_ptr error) const { return Complete(std::nullopt, std::move(error)); }
    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsCompleted() const
    {
        const std::scoped_lock lock(_state->mutex);
        return _state->completed;
    }

    /// Any number of tasks may wait, and each gets a copy of the value. A value that cannot be copied is moved out.
    Task<T> Wait() const { return Await(_state); }

private:
    struct State
    {
        std::mutex mutex;
        bool completed = false;
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<Waker> waiting;
    };

    struct Completion
    {
        State& state;

        bool await_ready() const { return false; }
        template <typename Promise>
        bool await_suspend(std::coroutine_handle<Promise> task) const
        {
            const std::scoped_lock lock(state.mutex);
            if (!state.completed)
                state.waiting.emplace_back(task.promise());
            return !state.completed;
        }
        void await_resume() const {}
    };

    static Task<T> Await(std::shared_ptr<State> state)
    {
        co_await Completion{*state};
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (std::is_copy_constructible_v<T>)
            co_return *state->value;
        else if constexpr (!std::is_void_v<T>)
            co_return std::move(*state->value);
    }

    bool Complete(std::optional<Value> value, std::exception_ptr error) const
    {
        std::vector<Waker> waiting;
        {
            const std::scoped_lock lock(_state->mutex);
            if (std::exchange(_state->completed, true))
                return false;
            if (value)
                _state->value.emplace(std::move(*value));
            _state->error = std::move(error);
            waiting.swap(_state->waiting);
        }
        if (!waiting.empty())
            MainThread::Run([waiting = std::move(waiting)] {
                for (const Waker& task : waiting)
                    task.Wake();
            });
        return true;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}
