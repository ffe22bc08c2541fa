#pragma once

#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <functional>
#include <list>
#include <memory>
#include <utility>

namespace Engine
{

/// Tells whether a scope still stands as it did when it gave this out. May be read on any thread.
class Lifetime
{
public:
    Lifetime() = default;
    bool IsAlive() const { return !_token.expired(); }

private:
    friend class Scope;
    explicit Lifetime(std::weak_ptr<const void> token) : _token(std::move(token)) {}

    std::weak_ptr<const void> _token;
};

/// Owns detached tasks, and bounds the life of subscriptions, tweens and callbacks: all of them end when the scope is
/// cleared or destroyed. Declare it as the last member, so that its tasks go before the fields they use.
///
/// To restart a routine, give it a scope of its own: `_blink.Clear(); _blink.Run(Blink());`.
class Scope
{
public:
    Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// For work that belongs to the process. It is cleared by `FrameLoop::ShutDown`.
    static Scope& Global();

    /// Keeps `task` going until it ends. What it throws goes to the console's exception channel. The task has already
    /// run to its first wait, so that stretch of it must not destroy the scope.
    void Run(Task<> task);

    template <typename T>
    void Run(Task<T> task)
    {
        Run(DropResult(std::move(task)));
    }

    /// Calls `action` after `delay`, in a later frame at the earliest.
    void After(Seconds delay, std::function<void()> action, Clock clock = Clock::Game);

    /// Wraps a callback that is handed to somebody else, so that it does nothing once this scope has ended.
    template <typename Callback>
    auto Guard(Callback callback) const
    {
        return [lifetime = GetLifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (lifetime.IsAlive())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Ends all that belongs to the scope. The scope can be used again afterwards.
    void Clear();

    bool HasTasks() const { return !_tasks.empty(); }
    Lifetime GetLifetime() const { return Lifetime(_token); }

private:
    template <typename T>
    static Task<> DropResult(Task<T> task)
    {
        co_await std::move(task);
    }

    void CancelTasks();

    std::shared_ptr<const void> _token;
    std::list<Task<>> _tasks;
};

/// A base for classes whose methods handle events: `event.Add(this, &Foo::OnBar)` asks the owner for `GetScope()`.
class Scoped
{
public:
    Scope& GetScope() { return _scope; }

protected:
    ~Scoped() = default;

private:
    Scope _scope;
};

}
