/*
 * Queues callbacks under their owner's scope until the first Invoke, which runs them; later ones
 * run straight from Add.
 */
#include "monetization/ads/consent/CallbackWrapper.h"

#include "engine/core/Errors.h"

#include <utility>

namespace Corvana::Framework::Ads
{

void CallbackWrapper::Add(const Engine::Scope& owner, std::function<void()> callback)
{
    if (_isInvoked)
        callback();
    else
        _callback.Add(owner, std::move(callback));
}

void CallbackWrapper::Invoke()
{
    // Set before the loop, so that a callback added by a running one runs at once and is not
    // cleared below.
    _isInvoked = true;
    _callback.ForEachHandler([](const auto& callback) { Engine::RunGuarded(callback); });
    _callback.Clear();
}

}
