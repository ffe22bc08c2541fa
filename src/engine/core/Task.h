#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine
{

/// The part of a coroutine's promise that does not depend on its result type. Tasks that await one another form a
/// chain from a root, which somebody owns, to a leaf, which is running or waiting to be woken.
class TaskState
{
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

private:
    template <typename>
    friend class Task;
    template <typename>
    friend class TaskPromise;
    friend class Waker;
    friend class Scope;

    TaskState& Root();
    void Resume();
    /// Destroys the chain, now or, if it is running, as soon as it suspends.
    void Abandon() noexcept;

    std::coroutine_handle<> _handle;
    TaskState* _parent = nullptr;
    TaskState* _child = nullptr;
    bool _running = false;
    bool _abandoned = false;
    bool _held = false;
    std::exception_ptr _error;
    std::function<void()> _onDone;
    /// What wakers hold weakly, so that waking a destroyed task does nothing.
    std::shared_ptr<TaskState*> _self;
};

/// Resumes one suspended task, if it still exists. Every wait goes through a waker; resuming a task's coroutine
/// handle directly would bypass cancellation. For a new kind of wait, prefer a `CompletionSource`.
class Waker
{
public:
    explicit Waker(TaskState& task);

    /// Main thread only, and once only.
    void Wake() const;

private:
    std::weak_ptr<TaskState*> _task;
};

template <typename T>
class TaskResult : public TaskState
{
public:
    template <std::convertible_to<T> Value = T>
    void return_value(Value&& value)
    {
        _value.emplace(std::forward<Value>(value));
    }
    T Take() { return std::move(*_value); }

private:
    std::optional<T> _value;
};

template <>
class TaskResult<void> : public TaskState
{
public:
    void return_void() {}
    void Take() {}
};

template <typename T = void>
class Task;

template <typename T>
class TaskPromise : public TaskResult<T>
{
public:
    Task<T> get_return_object()
    {
        this->_handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
        return Task<T>(this);
    }
};

/// A coroutine on the main thread. It starts at once and runs to its first real wait.
///
/// The `Task` object owns the coroutine, and destroying it cancels the work. So either await it, or hand it to a
/// `Scope`. A task that is cancelled while it runs (by clearing its own scope, say) goes on to its next real wait and
/// is destroyed there. A coroutine takes its parameters by value and is never a capturing lambda.
template <typename T>
class [[nodiscard]] Task
{
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept
    {
        Task previous(std::exchange(_promise, std::exchange(other._promise, nullptr)));
        return *this;
    }
    ~Task()
    {
        if (_promise)
            _promise->Abandon();
    }

    /// True once the coroutine has returned or thrown, and for an empty task.
    bool IsDone() const { return !_promise || _promise->_handle.done(); }

    /// While a task is held, the end of its wait does not resume it; it goes on in the first frame after its release.
    void SetHeld(bool held)
    {
        if (_promise)
            _promise->_held = held;
    }

    /// The value of a task that is done, or its exception. The value is moved out.
    T Result()
    {
        if (_promise->_error)
            std::rethrow_exception(_promise->_error);
        return _promise->Take();
    }

    class Awaiter
    {
    public:
        explicit Awaiter(Task task) : _task(std::move(task)) {}
        bool await_ready() const { return _task.IsDone(); }
        template <std::derived_from<TaskState> Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting)
        {
            _task.ContinueIn(waiting.promise());
        }
        T await_resume() { return _task.Result(); }

    private:
        Task _task;
    };

    /// Awaiting consumes the task: one that was kept in a variable is awaited as `co_await std::move(task)`.
    Awaiter operator co_await() && { return Awaiter(std::move(*this)); }

private:
    friend promise_type;
    friend class Scope;

    explicit Task(promise_type* promise) : _promise(promise) {}

    void ContinueIn(TaskState& parent)
    {
        _promise->_parent = &parent;
        parent._child = _promise;
    }

    promise_type* _promise = nullptr;
};

/// A task that is already done, for an implementation that has nothing to wait for.
inline Task<> CompletedTask()
{
    co_return;
}

template <typename T>
Task<T> CompletedTask(T value)
{
    co_return std::move(value);
}

}
