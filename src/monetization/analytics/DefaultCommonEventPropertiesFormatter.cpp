/*
 * Turns the common properties into pairs of key and value, given one by one to a callback; the map
 * version of Fill supplies a callback that stores them.
 */
#include "monetization/analytics/DefaultCommonEventPropertiesFormatter.h"

#include "monetization/analytics/PropertyValues.h"

namespace Corvana::Framework
{

void ICommonEventPropertiesFormatter::Fill(Engine::Json& map, ICommonAnalyticsEventProperties& commonProperties) const
{
    // A value already in the map under the same key is replaced.
    Fill(commonProperties, [&](const std::string& key, const Engine::Json& value) { map[key] = value; });
}

const ICommonEventPropertiesFormatter& DefaultCommonEventPropertiesFormatter::Instance()
{
    // Created on the first call and shared by later callers.
    static const DefaultCommonEventPropertiesFormatter instance;
    return instance;
}

void DefaultCommonEventPropertiesFormatter::Fill(ICommonAnalyticsEventProperties& commonProperties,
                                                 const SetValue& setValue) const
{
    setValue("appTime", WholeSeconds(commonProperties.SessionTime()));
    setValue("time_from_session_start", WholeSeconds(commonProperties.SessionTime()));
    setValue("app_version", TextOrNull(commonProperties.AppVersion()));
    setValue("session", commonProperties.SessionId());
    setValue("in_game_time", WholeSeconds(commonProperties.TotalInAppTime()));
    setValue("max_level", commonProperties.MaxLevel());
    setValue("day", commonProperties.Day());
    // Custom properties come last, so in a map they win over a built-in one of the same name.
    if (const Engine::Json* custom = commonProperties.TryGetCustomProperties())
        for (const auto& [key, value] : custom->items())
            setValue(key, value);
}

}
