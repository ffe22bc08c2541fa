#pragma once

#include "engine/core/Json.h"
#include "engine/core/Time.h"

#include <optional>
#include <string>

namespace Corvana::Framework
{

/// A property's value for an SDK that takes only text: "True", "0.35", JSON for a map, and nothing at all for null.
std::string PropertyText(const Engine::Json& value);

/// "01:02:03.5000000", after "2." for two whole days.
std::string TimeSpanText(Engine::Seconds span);

/// Drops the fraction.
int WholeSeconds(Engine::Seconds span);

/// 0 for something that has not happened.
double SecondsSince(std::optional<Engine::UtcTime> moment);

Engine::Json TextOrNull(const std::optional<std::string>& text);

/// `text`, unless it is missing or empty.
std::string TextOr(const std::optional<std::string>& text, std::string fallback);

/// A copy of `base` with the entries of `overrides` written over it. Null only if both are.
Engine::Json Merged(Engine::Json base, const Engine::Json& overrides);

}
