#pragma once

#include "engine/core/Event.h"
#include "monetization/analytics/contracts/AdAnalytics.h"

#include <functional>

namespace Corvana::Framework::Ads
{

using Framework::ConsentStatus;

class IConsentStatusHolder
{
public:
    virtual ~IConsentStatusHolder() = default;

    virtual Ads::ConsentStatus ConsentStatus() const = 0;
    /// A request has ended, though perhaps with the status still unknown.
    virtual bool ConsentStatusReady() const = 0;

    bool ConsentGranted() const { return IsGranted(ConsentStatus()); }
    bool ConsentResolved() const { return ConsentStatus() != Ads::ConsentStatus::Unknown; }
};

class IConsentService : public virtual IConsentStatusHolder
{
public:
    /// Finds out the status, asking the player if need be. `callback`, which may be empty, runs however that ends.
    virtual void RequestConsentInformation(std::function<void()> callback) = 0;

    /// Carries whether consent is granted.
    Engine::Event<bool> OnConsentStatusReady;
};

}
