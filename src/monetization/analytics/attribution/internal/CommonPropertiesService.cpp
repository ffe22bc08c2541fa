/*
 * Each call to SetCommonEventProperties formats the hub's properties and writes every resulting
 * pair both to the local JSON copy and to the SDK adapter as the same text.
 */
#include "monetization/analytics/attribution/internal/CommonPropertiesService.h"

#include "monetization/analytics/PropertyValues.h"
#include "monetization/analytics/attribution/internal/Parameters.h"

namespace Corvana::Framework::AttributionInternal
{

void CommonPropertiesService::SetCommonEventProperties(ICommonAnalyticsEventProperties& properties)
{
    // Kept as a pointer, so the caller's object must outlive its use through Properties().
    _properties = &properties;
    _formatter.Fill(properties, [this](const std::string& key, const Engine::Json& value) {
        const std::string text = PropertyText(value);
        _formatted[key] = text;
        _adapter.AddGlobalCallbackParameter(key, text);
    });
}

std::string CommonPropertiesService::PropertiesString() const
{
    return _properties ? LogText(_formatted) : "";
}

}
