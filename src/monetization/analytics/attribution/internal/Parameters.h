#pragma once

#include "engine/core/Json.h"
#include "monetization/analytics/attribution/adapter/IAttributionWrappers.h"

#include <string>

namespace Corvana::Framework::AttributionInternal
{

/// The one parameter whose value never goes to the log.
inline constexpr auto PURCHASE_TOKEN_PARAMETER = "purchase_token";

/// Adds each property as text. A null stays a null.
void AddCallbackParameters(IAttributionItemWithCallbackParameters& item, const Engine::Json& properties);

/// `{ "key": "value", "other": "value" }`
std::string LogText(const Engine::Json& properties);

}
