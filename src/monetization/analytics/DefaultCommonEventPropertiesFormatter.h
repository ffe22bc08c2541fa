#pragma once

#include "engine/core/Json.h"
#include "monetization/analytics/CommonAnalyticsEventProperties.h"

#include <functional>
#include <string>

namespace Corvana::Framework
{

/// Turns the common properties into the named values that an SDK attaches to events.
class ICommonEventPropertiesFormatter
{
public:
    using SetValue = std::function<void(const std::string& key, const Engine::Json& value)>;

    virtual ~ICommonEventPropertiesFormatter() = default;

    virtual void Fill(ICommonAnalyticsEventProperties& commonProperties, const SetValue& setValue) const = 0;

    /// Writes the same values into `map`, over any that it has.
    void Fill(Engine::Json& map, ICommonAnalyticsEventProperties& commonProperties) const;
};

/// Gives the session's times and counters, and then the custom properties.
class DefaultCommonEventPropertiesFormatter : public ICommonEventPropertiesFormatter
{
public:
    static const ICommonEventPropertiesFormatter& Instance();

    using ICommonEventPropertiesFormatter::Fill;
    void Fill(ICommonAnalyticsEventProperties& commonProperties, const SetValue& setValue) const override;
};

}
