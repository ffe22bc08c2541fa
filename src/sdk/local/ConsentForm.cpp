/*
 * Simulates a consent flow in which a successful update unlocks the status and the player's
 * decision is kept in a state file. Completions receive an empty error on success. ShowForm parks
 * its completion in _dismissed, and Decide takes it out when the player answers.
 */
#include "sdk/local/ConsentForm.h"

#include <utility>

namespace Sdk::Local
{

namespace
{

std::optional<FormError> NetworkErrorUnless(bool succeeded)
{
    return succeeded ? std::nullopt : std::optional(FormError{2, "The consent service could not be reached."});
}

}

ConsentForm::ConsentForm(StateFile file) : _file(std::move(file))
{
    if (const Engine::Json consent = _file.Load()["consent"]; consent.is_boolean())
        _consent = consent.get<bool>();
}

void ConsentForm::UpdateConsentInformation(ConsentRequestParameters, Completion done)
{
    Answer(Updating, [this, done = std::move(done)](bool succeeded) {
        // An earlier success is kept when a later update fails.
        _updated |= succeeded;
        done(NetworkErrorUnless(succeeded));
    });
}

ConsentStatus ConsentForm::Status() const
{
    if (!_updated)
        return ConsentStatus::Unknown;
    if (!Regulated)
        return ConsentStatus::NotRequired;
    return _consent.value_or(false) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool ConsentForm::CanRequestAds() const
{
    // A refusal counts as an answer here, unlike in Status, where only agreement gives Obtained.
    return _updated && (!Regulated || _consent.has_value());
}

void ConsentForm::LoadForm(Completion loaded)
{
    Answer(Loading, [loaded = std::move(loaded)](bool succeeded) { loaded(NetworkErrorUnless(succeeded)); });
}

void ConsentForm::ShowForm(Completion dismissed)
{
    Answer(Showing, [this, dismissed = std::move(dismissed)](bool succeeded) {
        if (!succeeded || Screen.IsOpen())
            return dismissed(FormError{3, "The form could not be shown."});
        _dismissed = dismissed;
        Screen.Open();
    });
}

void ConsentForm::Decide(bool consent)
{
    _consent = consent;
    _file.Save({{"consent", consent}});
    Screen.Close();
    // The completion is taken out before it is called, so it runs once. It is empty when Decide is
    // called with no form waiting.
    if (const Completion dismissed = std::exchange(_dismissed, nullptr))
        dismissed(std::nullopt);
}

}
