/*
 * Keeps one process-wide bus that maps each message to its handlers and to the arguments last
 * raised with it. The first live handler of a message sets the signature that Add, Remove and
 * Raise check against. Those three also sweep out handlers whose lifetime has ended. Raise calls a
 * snapshot, so handlers may subscribe and unsubscribe meanwhile, and Replay hands the stored
 * arguments to a single handler.
 */
#include "game/shell/events/EventController.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace App
{

using Engine::Console;
using Engine::TypeName;

struct EventController::Bus
{
    std::map<EventMessage, std::vector<Handler>> events;
    std::map<EventMessage, State> states;

    // Erases dead handlers before it returns the list, so front() is a live one. Once all handlers
    // of a message are gone, the next to be added may bring a new signature.
    std::vector<Handler>& LiveHandlers(EventMessage eventMessage)
    {
        auto& handlers = events[eventMessage];
        std::erase_if(handlers, [](const Handler& handler) { return !handler.lifetime.IsAlive(); });
        return handlers;
    }
};

namespace
{

constexpr std::size_t MAX_GUARDED_ARGUMENTS = 2;

std::string NameOf(const std::any& method)
{
    return TypeName(method.type());
}

void LogMismatchedRaise(const std::vector<std::any>& arguments, const std::any& method)
{
    std::vector<std::string> types;
    for (const std::any& argument : arguments)
        types.push_back(NameOf(argument));
    if (types.empty())
        Console::Error(fmt::format("Invoke! Signatures do not match: {}", NameOf(method)));
    else
        Console::Error(fmt::format("Invoke! Signatures do not match: incoming - {} <> {} - {}",
                                   Engine::Join(types, " "), types.size() == 5 ? "old" : "source", NameOf(method)));
}

}

EventController::Bus& EventController::TheBus()
{
    static Engine::Immortal<Bus> bus;
    return *bus;
}

bool EventController::Add(EventMessage eventMessage, const Handler& handler)
{
    auto& handlers = TheBus().LiveHandlers(eventMessage);
    // A duplicate is logged but still returns true, because the handler is subscribed; false means
    // a signature mismatch.
    if (std::ranges::find(handlers, handler) != handlers.end())
    {
        Console::Error(fmt::format("{} - {} Already exist", TypeName(handler.targetType), NameOf(handler.method)));
        return true;
    }
    if (!handlers.empty() && handlers.front().signature != handler.signature)
    {
        Console::Error(fmt::format("Subscribe! Signatures do not match: new - {} <> old - {}", NameOf(handler.method),
                                   NameOf(handlers.front().method)));
        return false;
    }
    handlers.push_back(handler);
    return true;
}

void EventController::Remove(EventMessage eventMessage, const Handler& handler)
{
    auto& handlers = TheBus().LiveHandlers(eventMessage);
    if (!handlers.empty() && handlers.front().signature != handler.signature)
        Console::Error(fmt::format("Remove! Signatures do not match: new - {} <> old - {}", NameOf(handler.method),
                                   NameOf(handlers.front().method)));
    else
        std::erase(handlers, handler);
}

void EventController::Replay(EventMessage eventMessage, const Handler& handler)
{
    const auto& states = TheBus().states;
    // Hands over a copy, so the handler can raise the same message without changing the arguments
    // it is reading.
    if (const auto found = states.find(eventMessage); found != states.end())
        handler.call(State(found->second));
}

void EventController::Raise(EventMessage eventMessage, const State& state)
{
    // A handler removed during the round is still called while its lifetime lasts; one added has
    // to wait for the next raise.
    const std::vector<Handler> snapshot = TheBus().LiveHandlers(eventMessage);
    // With nobody listening, the arguments are not stored either, so a later Replay does not see
    // this raise.
    if (snapshot.empty())
        return;
    TheBus().states[eventMessage] = state;

    const auto typeOf = [](const std::any& argument) { return std::type_index(argument.type()); };
    // Number, order and exact types must agree: an int where a handler takes a double is a
    // mismatch, and then no handler is called.
    if (!std::ranges::equal(state, snapshot.front().signature, {}, typeOf))
        return LogMismatchedRaise(state, snapshot.front().method);

    const auto callAll = [&] {
        // Lifetimes are checked again here, because an earlier handler may have ended the life of
        // a later one's owner.
        for (const Handler& handler : snapshot)
            if (handler.lifetime.IsAlive())
                handler.call(state);
    };
    // The guard wraps the whole round, not each call, so a handler that throws keeps those after
    // it from being called. With three or more arguments, the exception goes on to the caller of
    // Raise.
    if (state.size() <= MAX_GUARDED_ARGUMENTS)
        Engine::RunGuarded(callAll);
    else
        callAll();
}

void EventController::RemoveAll()
{
    // Keeps the stored arguments, so Replay still works; Reset drops both.
    TheBus().events.clear();
}

void EventController::Reset()
{
    TheBus() = {};
}

void EventController::CheckComponentSubscribers()
{
    // Walks a copy, because LiveHandlers erases from the real lists inside the loop. The report
    // has to come before that sweep, which removes the handlers it names.
    for (const auto& [eventMessage, handlers] : std::map(TheBus().events))
    {
        for (const Handler& handler : handlers)
            if (!handler.lifetime.IsAlive())
                Console::Error(fmt::format("Unsubscribed Method - {}, Object - {}", NameOf(handler.method),
                                           TypeName(handler.targetType)));
        TheBus().LiveHandlers(eventMessage);
    }
}

void EventController::CheckSubscriber(const void* impl)
{
    for (auto& [eventMessage, handlers] : TheBus().events)
    {
        const auto found = std::ranges::find(handlers, impl, &Handler::target);
        if (found == handlers.end())
            continue;
        // Built before the erase, which invalidates the iterator.
        const std::string message =
            fmt::format("Unsubscribed method {} - {}", NameOf(found->method), TypeName(found->targetType));
        handlers.erase(found);
        return Console::Error(message);
    }
}

}
