/*
 * Passes four values to the setter under fixed keys and does not call the base class, so a
 * property reaches the attribution events through this override only if it is listed here.
 */
#include "monetization/analytics/attribution/AttributionCommonPropertiesFormatter.h"

#include "monetization/analytics/PropertyValues.h"

namespace Corvana::Framework
{

void AttributionCommonPropertiesFormatter::Fill(ICommonAnalyticsEventProperties& commonProperties,
                                                const SetValue& setValue) const
{
    setValue("app_version", TextOrNull(commonProperties.AppVersion()));
    setValue("session_id", commonProperties.SessionId());
    setValue("in_game_time", WholeSeconds(commonProperties.TotalInAppTime()));
    setValue("max_level", commonProperties.MaxLevel());
}

}
