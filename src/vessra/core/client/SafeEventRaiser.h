#pragma once

#include "engine/core/Event.h"

#include <exception>
#include <functional>

namespace Corvana::Vessra
{

/// Raises an event so that one handler's exception keeps no other handler from running.
class SafeEventRaiser
{
public:
    /// Handlers have no names, so a failed one is known by its place in the event's list, from 0.
    using ExceptionHandler = std::function<void(int handler, std::exception_ptr error)>;

    explicit SafeEventRaiser(ExceptionHandler onException) : _invocationExceptionHandler(std::move(onException)) {}

    template <typename... Args>
    void RaiseEvent(const Engine::Event<Args...>& event, std::type_identity_t<Args>... args) const
    {
        // A handler may destroy the raiser along with its owner.
        const ExceptionHandler onException = _invocationExceptionHandler;
        int place = 0;
        event.ForEachHandler([&](const auto& handler) {
            try
            {
                handler(args...);
            }
            catch (...)
            {
                if (onException)
                    onException(place, std::current_exception());
            }
            ++place;
        });
    }

private:
    ExceptionHandler _invocationExceptionHandler;
};

}
