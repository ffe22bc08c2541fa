/*
 * Routes analytics calls to the installed SDK through one wrapper that the whole process shares.
 * Instance makes the wrapper on first use and again when the SDK has been replaced. Events do not
 * pass through the wrapper: once it reports the SDK available, the general LogEvent converts the
 * parameters and calls the SDK itself. The other two event methods build a JSON object and end
 * there.
 */
#include "monetization/analytics/app/AppAnalyticsFacade.h"

#include "engine/core/Immortal.h"
#include "monetization/analytics/PropertyValues.h"
#include "sdk/Installed.h"

#include <memory>
#include <vector>

namespace Corvana::Framework
{

namespace
{
using Sdk::IAppAnalytics;

Sdk::AppAnalyticsParameter GetParameter(const std::string& name, const Engine::Json& value)
{
    // Whole numbers are tested before fractions to keep their type: 3 goes as an integer and 3.5
    // as a double. A boolean is neither, so it goes as text.
    if (value.is_number_integer())
        return {name, value.get<std::int64_t>()};
    if (value.is_number_float())
        return {name, value.get<double>()};
    return {name, PropertyText(value)};
}
}

IAppAnalyticsSdkWrapper& AppAnalyticsFacade::Instance()
{
    // The wrapper has started the SDK that was installed when it was made. When another takes its place, as when the
    // game starts again in the same process, a new wrapper starts that one: the old one would call it unopened.
    struct Served
    {
        // Weak, so that this record does not keep a replaced SDK alive.
        std::weak_ptr<IAppAnalytics> Sdk;
        std::unique_ptr<AppAnalyticsSdkWrapper> Wrapper;
    };
    static Engine::Immortal<Served> served;
    if (!served->Wrapper || !Sdk::IsInstalled(served->Sdk))
    {
        served->Wrapper = std::make_unique<AppAnalyticsSdkWrapper>();
        served->Sdk = Sdk::Shared<IAppAnalytics>();
    }
    // The reference lasts until a later call finds another SDK and replaces the wrapper, so fetch
    // it anew for each use.
    return *served->Wrapper;
}

void AppAnalyticsFacade::LogEvent(const std::string& name, const Engine::Json& parameters)
{
    if (!Available())
        return;
    std::vector<Sdk::AppAnalyticsParameter> converted;
    // The default argument is null, which has no items, so the event then goes out without
    // parameters.
    for (const auto& [key, value] : parameters.items())
        if (!value.is_null())
            converted.push_back(GetParameter(key, value));
    Sdk::Get<IAppAnalytics>().LogEvent(name, converted);
}

void AppAnalyticsFacade::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value)
{
    LogEvent(name, {{parameterName, value}});
}

void AppAnalyticsFacade::LogEventAdImpression(const std::string& adPlatform, const std::string& adSource,
                                              const std::string& adUnitName, const std::string& adFormat,
                                              const std::string& currency, double value)
{
    // The value is a double and stays one even when it is whole, such as 2.0.
    LogEvent(IAppAnalytics::EVENT_AD_IMPRESSION, {{IAppAnalytics::PARAMETER_AD_PLATFORM, adPlatform},
                                                  {IAppAnalytics::PARAMETER_AD_SOURCE, adSource},
                                                  {IAppAnalytics::PARAMETER_AD_UNIT_NAME, adUnitName},
                                                  {IAppAnalytics::PARAMETER_AD_FORMAT, adFormat},
                                                  {IAppAnalytics::PARAMETER_CURRENCY, currency},
                                                  {IAppAnalytics::PARAMETER_VALUE, value}});
}

}
