#pragma once

#include "monetization/analytics/DefaultCommonEventPropertiesFormatter.h"

namespace Corvana::Framework
{

/// Gives only the four common properties that the attribution service takes.
class AttributionCommonPropertiesFormatter : public DefaultCommonEventPropertiesFormatter
{
public:
    using DefaultCommonEventPropertiesFormatter::Fill;
    void Fill(ICommonAnalyticsEventProperties& commonProperties, const SetValue& setValue) const override;
};

}
