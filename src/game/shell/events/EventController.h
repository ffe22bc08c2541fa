#pragma once

#include "engine/core/Scope.h"
#include "game/shell/events/EventMessage.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace App
{

/// The game's message bus, for the main thread.
///
/// A handler is a method of an object that has `GetScope()`, and is no longer called once that scope has ended. All
/// handlers of a message take the same arguments; a handler or a raise that does not fit is logged and ignored.
class EventController
{
public:
    /// With `instantNotify` the handler is also called at once with the arguments of the last raise that was heard.
    template <typename Owner, typename Class, typename... Args>
    static void AddListener(EventMessage eventMessage, Owner* owner, void (Class::*method)(Args...),
                            bool instantNotify = false)
    {
        const Handler handler = MakeHandler(owner, method);
        if (Add(eventMessage, handler) && instantNotify)
            Replay(eventMessage, handler);
    }

    template <typename Owner, typename Class, typename... Args>
    static void RemoveListener(EventMessage eventMessage, Owner* owner, void (Class::*method)(Args...))
    {
        Remove(eventMessage, MakeHandler(owner, method));
    }

    /// Calls the handlers in the order in which they were added. One that throws ends the raise; with up to two
    /// arguments its error is logged, with more it reaches the caller. Any text is passed as std::string.
    template <typename... Args>
    static void Invoke(EventMessage eventMessage, const Args&... arguments)
    {
        static_assert(sizeof...(Args) <= 5);
        Raise(eventMessage, {std::any(Passed<Args>(arguments))...});
    }

    static void RemoveAll();
    /// Also forgets the last arguments of every message, which a new listener would be given.
    static void Reset();
    /// Logs and removes the handlers whose objects are gone.
    static void CheckComponentSubscribers();
    /// Logs and removes the first handler that `impl` has left subscribed.
    static void CheckSubscriber(const void* impl);

private:
    using State = std::vector<std::any>;
    using Signature = std::vector<std::type_index>;

    template <typename T>
    using Passed = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;

    struct Handler
    {
        const void* target;
        Engine::Lifetime lifetime;
        std::type_index targetType;
        std::any method;
        bool (*isSameMethod)(const std::any& left, const std::any& right);
        Signature signature;
        std::function<void(const State&)> call;

        bool operator==(const Handler& other) const
        {
            return target == other.target && isSameMethod(method, other.method);
        }
    };

    struct Bus;
    static Bus& TheBus();

    template <typename Owner, typename Class, typename... Args>
    static Handler MakeHandler(Owner* owner, void (Class::*method)(Args...))
    {
        using Method = decltype(method);
        const auto isSameMethod = [](const std::any& left, const std::any& right) {
            return right.type() == left.type() && std::any_cast<Method>(left) == std::any_cast<Method>(right);
        };
        const auto call = [owner, method](const State& state) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (owner->*method)(std::any_cast<const std::decay_t<Args>&>(state.at(Index))...);
            }(std::index_sequence_for<Args...>());
        };
        return {owner, owner->GetScope().GetLifetime(), typeid(Owner), method, isSameMethod, {typeid(Args)...}, call};
    }

    static bool Add(EventMessage eventMessage, const Handler& handler);
    static void Remove(EventMessage eventMessage, const Handler& handler);
    static void Replay(EventMessage eventMessage, const Handler& handler);
    static void Raise(EventMessage eventMessage, const State& state);
};

}
