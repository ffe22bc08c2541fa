#pragma once

#include "engine/core/Scope.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{

/// A list of handlers, called in the order in which they were added.
///
/// A handler is known by its owner and method, so it is removed without a token, and it lapses with its scope. A raise
/// works on a snapshot: a handler added meanwhile is not called, one removed meanwhile still is, and one whose scope
/// has ended never is. A handler's exception ends the raise and reaches the raiser. Any thread may add, remove and
/// raise; handlers run on the raising thread with no lock held.
template <typename... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes a method for as long as `owner->GetScope()` lasts. Adding it twice has it called twice.
    template <typename Owner, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method)
    {
        Add(owner->GetScope(), owner, method);
    }

    /// Subscribes a method for as long as `scope` lasts.
    template <typename Owner, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(const Scope& scope, Owner* owner, Method method)
    {
        Append({&scope, scope.GetLifetime(), owner, method,
                [owner, method](Args... arguments) { (owner->*method)(std::forward<Args>(arguments)...); }});
    }

    /// Subscribes any callable for as long as `scope` lasts.
    void Add(const Scope& scope, Handler handler)
    {
        Append({&scope, scope.GetLifetime(), nullptr, {}, std::move(handler)});
    }

    /// Removes the method's latest subscription, if it has one.
    template <typename Owner, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method)
    {
        Edit([&](List& list) {
            const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& entry) {
                const Method* known = std::any_cast<Method>(&entry->method);
                return entry->owner == owner && known && *known == method;
            });
            if (found != list.rend())
                list.erase(std::next(found).base());
        });
    }

    /// Removes everything that was subscribed under `scope`.
    void Remove(const Scope& scope)
    {
        Edit([&](List& list) { std::erase_if(list, [&](const auto& entry) { return entry->scope == &scope; }); });
    }

    /// Subscribes the method once only, after all others.
    template <typename Owner, typename Method>
    void MoveToEnd(Owner* owner, Method method)
    {
        Remove(owner, method);
        Add(owner, method);
    }

    void Clear()
    {
        Edit([](List& list) { list.clear(); });
    }

    bool HasHandlers() const
    {
        const auto list = Snapshot();
        return list && std::ranges::any_of(*list, [](const auto& entry) { return entry->lifetime.IsAlive(); });
    }

    /// A handler may destroy the event.
    void Raise(Args... arguments) const
    {
        ForEachHandler([&](const Handler& handler) { handler(arguments...); });
    }

    /// Gives each live handler to `visit`, for a raiser that treats every call on its own (to catch its error, say).
    template <typename Visit>
    void ForEachHandler(Visit visit) const
    {
        if (const auto list = Snapshot())
            for (const auto& entry : *list)
                if (entry->lifetime.IsAlive())
                    visit(entry->handler);
    }

private:
    struct Entry
    {
        const Scope* scope;
        Lifetime lifetime;
        const void* owner;
        std::any method;
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<const Entry>>;

    std::shared_ptr<const List> Snapshot() const
    {
        const std::scoped_lock lock(_mutex);
        return _list;
    }

    void Append(Entry entry)
    {
        Edit([&](List& list) { list.push_back(std::make_shared<const Entry>(std::move(entry))); });
    }

    template <typename Change>
    void Edit(Change change)
    {
        std::shared_ptr<const List> previous; // Outlives the lock: a handler's captures may use the event as they go.
        const std::scoped_lock lock(_mutex);
        auto list = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
        std::erase_if(*list, [](const auto& entry) { return !entry->lifetime.IsAlive(); });
        change(*list);
        previous = std::exchange(_list, std::move(list));
    }

    mutable std::mutex _mutex;
    std::shared_ptr<const List> _list;
};

}
