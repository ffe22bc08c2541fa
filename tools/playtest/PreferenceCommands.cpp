/*
 * Writes, prints and checks the game's saved preferences for a script. Words from the script and
 * values from the store both become JSON, with null for a missing key, so that one comparison
 * serves numbers, texts and absence. The commands work on the store directly and leave the session
 * alone.
 */
#include "playtest/PreferenceCommands.h"

#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"
#include "playtest/hands/Failure.h"

#include <cmath>
#include <functional>
#include <map>

namespace Playtest
{
namespace
{

using namespace Engine;

/// A number, a text, or null for the word "absent".
Json ValueOf(const Word& word)
{
    const std::string& text = word;
    if (word.Quoted)
        return text;
    if (text == "absent")
        return nullptr;
    const Json number = ParseJson(text).value_or(nullptr);
    // The store hands back floats, so a fraction is narrowed to match: 0.1 as a double would not
    // equal the 0.1f read from the store. Words such as `true` parse as JSON but are no numbers,
    // and stay text.
    return number.is_number_float() ? Json(number.get<float>()) : number.is_number() ? number : Json(text);
}

/// The store gives the default for a key of another type, which is how the type shows.
Json Stored(std::string_view key)
{
    if (!Preferences::HasKey(key))
        return nullptr;
    // An int ignores both defaults and gives the same answer twice. A key of another type echoes 0
    // and then 1, and falls through.
    if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1))
        return Preferences::GetInt(key);
    if (const float number = Preferences::GetFloat(key, NAN); !std::isnan(number))
        return number;
    return Preferences::GetString(key);
}

std::string Describe(const Json& value)
{
    return value.is_null() ? "absent" : ToJsonText(value);
}

bool Holds(const Json& left, const std::string& comparison, const Json& right)
{
    static const std::map<std::string, std::function<bool(double, double)>> ORDERINGS = {
        {"<", std::less()}, {"<=", std::less_equal()}, {">", std::greater()}, {">=", std::greater_equal()}};

    if (comparison == "==" || comparison == "!=")
        return (left == right) == (comparison == "==");
    if (!ORDERINGS.contains(comparison))
        throw Failure("{} is not a comparison", comparison);
    // An ordering against a text or an absent key is false rather than an error, so both `<` and
    // `>=` fail for a key that is not there.
    return left.is_number() && right.is_number() && ORDERINGS.at(comparison)(left.get<double>(), right.get<double>());
}

}

void SetPreference(Session&, const Arguments& arguments)
{
    const Json value = ValueOf(arguments[1]);
    // The spelling picks the stored type: 500 becomes an int, 0.5 a float, and 500 within quotes a
    // string.
    if (value.is_number_integer())
        Preferences::SetInt(arguments[0], value.get<int>());
    else if (value.is_number())
        Preferences::SetFloat(arguments[0], value.get<float>());
    else
        Preferences::SetString(arguments[0], arguments[1]);
}

void PrintPreferences(Session&, const Arguments& arguments)
{
    for (const std::string& key : arguments.empty() ? Preferences::Keys() : std::vector<std::string>{arguments[0]})
        fmt::print("{} {}\n", key, Describe(Stored(key)));
}

void ExpectPreference(Session&, const Arguments& arguments)
{
    const Json stored = Stored(arguments[0]);
    // Two arguments mean equality, three carry the comparison in the middle; the expected value is
    // last either way.
    if (!Holds(stored, arguments.size() == 3 ? arguments[1].c_str() : "==", ValueOf(arguments.back())))
        throw Failure("it is {}", Describe(stored));
}

}
