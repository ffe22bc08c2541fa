#pragma once

#include "framework/container/Service.h"
#include "monetization/ads/consent/AbstractConsentStatusHolder.h"
#include "monetization/ads/consent/CallbackWrapper.h"
#include "sdk/ConsentForm.h"

#include <optional>

namespace Corvana::Framework::Ads
{

/// Finds out whether the player consents to personalised ads, showing the consent form when the law asks for it.
class ConsentService : public Service, public AbstractConsentStatusHolder, public IConsentService
{
public:
    static void Describe(Descriptor<ConsentService>& type);

    /// `analyticsTracker` may be null.
    explicit ConsentService(IConsentTracker* analyticsTracker);
    /// One that goes while its form is up sets the game's time going, as the form's dismissal would.
    ~ConsentService() override;

    void RequestConsentInformation(std::function<void()> callback) override;

private:
    using Error = std::optional<Sdk::FormError>;

    Sdk::IConsentForm::Completion Then(void (ConsentService::*step)(const Error&));
    void OnConsentInfoUpdated(const Error& error);
    void OnFormLoaded(const Error& error);
    void OnFormDismissed(const Error& error);
    void Finish(const Error& error);
    void SetStatus(Ads::ConsentStatus status);

    IConsentTracker* _analyticsTracker;
    bool _requested = false;
    bool _formShown = false;
    CallbackWrapper _callback;
    Engine::Scope _scope;
};

}
