/*
 * Turns JSON properties into text, either as callback parameters on an SDK item or as one line for
 * the log with the purchase token masked.
 */
#include "monetization/analytics/attribution/internal/Parameters.h"

#include "engine/core/Text.h"
#include "monetization/analytics/PropertyValues.h"

#include <fmt/format.h>

#include <vector>

namespace Corvana::Framework::AttributionInternal
{

void AddCallbackParameters(IAttributionItemWithCallbackParameters& item, const Engine::Json& properties)
{
    for (const auto& [key, value] : properties.items())
        item.AddCallbackParameter(key, value.is_null() ? std::nullopt : std::optional(PropertyText(value)));
}

std::string LogText(const Engine::Json& properties)
{
    std::vector<std::string> pairs;
    // Each pair brings its own leading space, so {"a":"x","b":"y"} becomes { "a": "x", "b": "y" }
    // and an empty object becomes { }.
    for (const auto& [key, value] : properties.items())
        pairs.push_back(
            fmt::format(R"( "{}": "{}")", key, key == PURCHASE_TOKEN_PARAMETER ? "***" : PropertyText(value)));
    return "{" + Engine::Join(pairs, ",") + " }";
}

}
