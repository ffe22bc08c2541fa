#pragma once

#include "sdk/ConsentForm.h"
#include "sdk/local/Sheet.h"
#include "sdk/local/StandIn.h"
#include "sdk/local/StateFile.h"

#include <optional>

namespace Sdk::Local
{

/// The test consent form. It asks once: either answer is remembered, and allows ads to be requested.
class ConsentForm final : public IConsentForm, public StandIn
{
public:
    explicit ConsentForm(StateFile file = StateFile());

    /// The stand-ins have no other thread to raise events on.
    void SetRaiseAdEventsOnMainThread(bool) override {}
    void UpdateConsentInformation(ConsentRequestParameters parameters, Completion done) override;
    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    void LoadForm(Completion loaded) override;
    void ShowForm(Completion dismissed) override;

    // What the player can do. Either may also be called beforehand, as the answer of an earlier run.
    void Accept() { Decide(true); }
    void Decline() { Decide(false); }

    Sheet Screen{Sheet::Kind::Overlay};
    /// Whether the player lives where the law asks for consent.
    bool Regulated = true;
    Script Updating{.Delay = std::chrono::milliseconds(100)};
    Script Loading{.Delay = std::chrono::milliseconds(100)};
    Script Showing;

private:
    void Decide(bool consent);

    StateFile _file;
    bool _updated = false;
    std::optional<bool> _consent;
    Completion _dismissed;
};

}
