/*
 * Connects value providers to SharedPrefs. The int, bool and string providers hand the base class
 * a getter and a setter that hold the key, while the list provider supplies its own through the
 * hooks, because they need its members. It also keeps the last list in memory, to answer when the
 * stored text can't be parsed.
 */
#include "framework/valuesync/SharedPrefsValueProviders.h"

#include "engine/core/Text.h"
#include "framework/util/SharedPrefs.h"

#include <fmt/format.h>

namespace Corvana::Framework
{

namespace
{

std::string ListToString(const IntList& list)
{
    return list ? fmt::to_string(fmt::join(*list, ";")) : "";
}

// Anything at all may stand between the numbers, but one that does not fit spoils the whole text.
IntList TryParseIntList(std::string_view text)
{
    constexpr std::string_view DIGITS = "0123456789";
    std::vector<int> numbers;
    // "4;-5 x6" gives 4, -5 and 6. After a number that ends the text, `end` is npos and the next
    // search finds nothing.
    for (std::size_t begin, end = 0; (begin = text.find_first_of(DIGITS, end)) != text.npos;)
    {
        end = text.find_first_not_of(DIGITS, begin);
        // A minus counts only directly before a digit, so "3-4" reads as 3 and -4.
        if (begin > 0 && text[begin - 1] == '-')
            --begin;
        const auto number = Engine::ParseInt(text.substr(begin, end - begin));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers.empty() ? std::nullopt : IntList(std::move(numbers));
}

}

// The lambdas capture copies of the key and the default, so the caller's arguments need not
// outlive this constructor.
SharedPrefsIntValueProvider::SharedPrefsIntValueProvider(const std::string& key, int defaultValue)
    : ValueProvider([=] { return SharedPrefs::GetInt(key, defaultValue); },
                    [=](int value) { SharedPrefs::SetInt(key, value); })
{
}

SharedPrefsBoolValueProvider::SharedPrefsBoolValueProvider(const std::string& key, bool defaultValue)
    : ValueProvider([=] { return SharedPrefs::GetInt(key, defaultValue ? 1 : 0) != 0; },
                    [=](bool value) { SharedPrefs::SetInt(key, value ? 1 : 0); })
{
}

SharedPrefsStringValueProvider::SharedPrefsStringValueProvider(const std::string& key, const std::string& defaultValue)
    : ValueProvider([=] { return SharedPrefs::GetString(key, defaultValue); },
                    [=](const std::string& value) { SharedPrefs::SetString(key, value); })
{
}

// The base is built before _value and _prefsKey, so it gets null functions here and the real ones
// from the hooks, before the first Get or Set.
SharedPrefsIntListValueProvider::SharedPrefsIntListValueProvider(std::string key, IntList defaultValue)
    : ValueProvider(nullptr, nullptr), _value(std::move(defaultValue)), _prefsKey(std::move(key))
{
}

auto SharedPrefsIntListValueProvider::InitializeGetter(Getter) -> Getter
{
    // Holding `this` is sound because the base keeps the function inside the same object and can't
    // be copied.
    return [this] { return GetList(); };
}

auto SharedPrefsIntListValueProvider::InitializeSetter(Setter) -> Setter
{
    return [this](const IntList& list) { SetList(list); };
}

IntList SharedPrefsIntListValueProvider::GetList()
{
    if (auto stored = TryParseIntList(SharedPrefs::GetString(_prefsKey)))
        _value = std::move(stored);
    return _value;
}

void SharedPrefsIntListValueProvider::SetList(const IntList& list)
{
    // Kept as well as stored: an empty list joins to text without digits, which parses as no list,
    // and GetList then answers with this copy.
    _value = list;
    SharedPrefs::SetString(_prefsKey, ListToString(list));
}

}
