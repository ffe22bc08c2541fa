#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace Corvana::Framework::Ads
{

/// Holds callbacks until it is invoked; from then on a callback runs as it is added.
class CallbackWrapper
{
public:
    void Add(const Engine::Scope& owner, std::function<void()> callback);
    void Remove(const Engine::Scope& owner) { _callback.Remove(owner); }

    /// One callback's error does not keep the others waiting.
    void Invoke();

private:
    bool _isInvoked = false;
    Engine::Event<> _callback;
};

}
