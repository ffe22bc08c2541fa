/*
 * Converts property values, time spans and optional texts into the forms that analytics events
 * carry. The functions keep no state. Missing input gets a plain default, such as empty text, zero
 * or JSON null, so callers need no checks of their own.
 */
#include "monetization/analytics/PropertyValues.h"

#include "engine/core/Format.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace Corvana::Framework
{

namespace
{
/// JSON holds a float widened, which would turn 0.35f into 0.3499999940395355.
std::string NumberText(double number)
{
    // A fraction that survives narrowing to float is taken to have been one, and gets the shorter
    // float text. A true double 0.35 changes when narrowed, so it is printed as a double, as whole
    // numbers are.
    const bool wasFloat = number != std::trunc(number) && static_cast<float>(number) == number;
    return wasFloat ? Engine::ToText(static_cast<float>(number)) : Engine::ToText(number);
}
}

std::string PropertyText(const Engine::Json& value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return Engine::ToText(value.get<bool>());
    if (value.is_number_float())
        return NumberText(value.get<double>());
    // Integers, lists and maps end up here.
    return Engine::ToJsonText(value);
}

std::string TimeSpanText(Engine::Seconds span)
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Rounding comes before the split so that it can carry: 59.99999999 seconds gives
    // "00:01:00.0000000", not a seconds field of 60.
    const auto ticks = std::chrono::round<Ticks>(span);
    const auto days = std::chrono::floor<std::chrono::days>(ticks);
    // What is left after whole days: 93784.5 seconds is one day and 7384.5 seconds, written
    // "1.02:03:04.5000000".
    const std::chrono::hh_mm_ss time(ticks - days);
    return fmt::format("{}{:02}:{:02}:{:02}.{:07}", days.count() > 0 ? fmt::format("{}.", days.count()) : "",
                       time.hours().count(), time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

int WholeSeconds(Engine::Seconds span)
{
    return static_cast<int>(span.count());
}

double SecondsSince(std::optional<Engine::UtcTime> moment)
{
    // A moment ahead of the clock gives a negative number.
    return moment ? Engine::Seconds(Engine::Time::UtcNow() - *moment).count() : 0.0;
}

Engine::Json TextOrNull(const std::optional<std::string>& text)
{
    return text ? Engine::Json(*text) : Engine::Json();
}

std::string TextOr(const std::optional<std::string>& text, std::string fallback)
{
    return text && !text->empty() ? *text : fallback;
}

Engine::Json Merged(Engine::Json base, const Engine::Json& overrides)
{
    // Overrides that are not an object, null included, leave the base as it is. {"b": 3} over
    // {"a": 1, "b": 2} gives {"a": 1, "b": 3}.
    if (overrides.is_object())
        base.update(overrides);
    return base;
}

}
