#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Sdk
{

enum class ConsentStatus
{
    Unknown,
    NotRequired,
    Required,
    Obtained,
};

struct FormError
{
    int Code = 0;
    std::string Message;
};

struct ConsentRequestParameters
{
    bool TagForUnderAgeOfConsent = false;
};

/// Asks the player whether ads may be personalised, and remembers the answer.
class IConsentForm
{
public:
    static constexpr const char* NAME = "the consent form";

    using Completion = std::function<void(std::optional<FormError>)>;

    virtual ~IConsentForm() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;

    /// `Status` is `Unknown` until an update has succeeded.
    virtual void UpdateConsentInformation(ConsentRequestParameters parameters, Completion done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;

    virtual void LoadForm(Completion loaded) = 0;
    virtual void ShowForm(Completion dismissed) = 0;
};

}
