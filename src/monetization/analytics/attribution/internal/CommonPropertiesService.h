#pragma once

#include "engine/core/Json.h"
#include "monetization/analytics/attribution/AttributionCommonPropertiesFormatter.h"
#include "monetization/analytics/attribution/adapter/IAttributionSdkAdapter.h"

#include <string>

namespace Corvana::Framework::AttributionInternal
{

/// Keeps the SDK's global callback parameters equal to the hub's common properties.
class CommonPropertiesService
{
public:
    explicit CommonPropertiesService(IAttributionSdkAdapter& adapter) : _adapter(adapter) {}

    void SetCommonEventProperties(ICommonAnalyticsEventProperties& properties);

    /// Null until the hub has given any.
    ICommonAnalyticsEventProperties* Properties() const { return _properties; }
    /// Every value is text.
    const Engine::Json& Formatted() const { return _formatted; }
    std::string PropertiesString() const;

private:
    IAttributionSdkAdapter& _adapter;
    AttributionCommonPropertiesFormatter _formatter;
    ICommonAnalyticsEventProperties* _properties = nullptr;
    Engine::Json _formatted = Engine::Json::object();
};

}
