#pragma once

#include "engine/core/Scope.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <vector>

namespace Corvana::Framework
{

/// Marks a record as something that the `EventDispatcher` carries.
struct IEvent
{
};

template <typename T>
concept EventRecord = std::derived_from<T, IEvent> && !std::same_as<T, IEvent>;

/// The framework's event bus: a listener hears the events of exactly its type, at once and in the order of
/// registration, until its scope ends. Main thread only.
class EventDispatcher
{
public:
    /// Listens for as long as `owner->GetScope()` lasts. Adding the same method of the same owner again does nothing.
    template <EventRecord T, typename Owner, typename Method>
        requires std::is_member_function_pointer_v<Method>
    static void AddListener(Owner* owner, Method method)
    {
        const bool known = std::ranges::any_of(GetListeners<T>(), [&](const Listener<T>& listener) {
            const auto* itsMethod = std::any_cast<Method>(&listener.method);
            return listener.owner == owner && itsMethod && *itsMethod == method;
        });
        if (!known)
            GetListeners<T>().push_back(
                {owner->GetScope().GetLifetime(), std::bind_front(method, owner), owner, method});
    }

    template <EventRecord T>
    static void AddListener(const Engine::Scope& scope, std::function<void(const T&)> callback)
    {
        if (callback)
            GetListeners<T>().push_back({scope.GetLifetime(), std::move(callback)});
    }

    /// A listener added meanwhile hears the next event. A listener's error ends the dispatch and reaches the caller.
    template <EventRecord T>
    static void Dispatch(T event)
    {
        for (const auto& listener : std::vector(GetListeners<T>()))
            if (listener.lifetime.IsAlive())
                listener.callback(event);
    }

private:
    template <typename T>
    struct Listener
    {
        Engine::Lifetime lifetime;
        std::function<void(const T&)> callback;
        const void* owner = nullptr;
        std::any method;
    };

    template <typename T>
    static std::vector<Listener<T>>& GetListeners()
    {
        static std::vector<Listener<T>> listeners;
        std::erase_if(listeners, [](const Listener<T>& listener) { return !listener.lifetime.IsAlive(); });
        return listeners;
    }
};

}
