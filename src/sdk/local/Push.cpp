/*
 * Hands out a random token once the service is initialised and any required consent is given. Both
 * SetConsentGiven and Initialize try to subscribe, so they may come in either order.
 */
#include "sdk/local/Push.h"

#include "engine/core/Random.h"

namespace Sdk::Local
{

void Push::SetConsentGiven(bool given)
{
    _consentGiven = given;
    SubscribeWhenAllowed();
}

void Push::Initialize(const std::string&)
{
    _initialized = true;
    SubscribeWhenAllowed();
}

void Push::Click(const std::string& rawPayload)
{
    // Without a token the click is ignored.
    if (!_token.empty())
        OnNotificationClicked.Raise(rawPayload);
}

void Push::SubscribeWhenAllowed()
{
    if (!_initialized || (_consentRequired && !_consentGiven))
        return;
    Answer(Subscribing, [this](bool subscribed) {
        // Several requests may be under way; the first success sets the token, and later ones must
        // neither replace it nor raise the event again.
        if (!subscribed || !_token.empty())
            return;
        _token = Engine::Random::Incidental().Guid();
        OnSubscriptionChanged.Raise(_token);
    });
}

}
