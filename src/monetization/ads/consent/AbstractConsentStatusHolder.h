/*
 * Keeps the consent status in one optional, so that an answer of Unknown differs from no answer
 * yet: both read as Unknown, but only the first counts as ready.
 */
#pragma once

#include "monetization/ads/consent/IConsentService.h"

#include <optional>

namespace Corvana::Framework::Ads
{

class AbstractConsentStatusHolder : public virtual IConsentStatusHolder
{
public:
    Ads::ConsentStatus ConsentStatus() const override { return _status.value_or(Ads::ConsentStatus::Unknown); }
    bool ConsentStatusReady() const override { return _status.has_value(); }

protected:
    /// Also marks the status ready.
    void SetConsentStatus(Ads::ConsentStatus status) { _status = status; }

private:
    std::optional<Ads::ConsentStatus> _status;
};

}
