#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Sdk
{

/// The value of a user property in one of its seven forms. The form is part of the value: the int 5 is not the
/// 64-bit 5. Every form converts implicitly, and a string literal is text, never a flag.
class UserPropertyValue
{
public:
    using Text = std::optional<std::string>;
    using Map = Engine::Json;
    using Forms = std::variant<Text, int, std::int64_t, float, double, bool, Map>;

    UserPropertyValue(const char* text) : _value(std::in_place_type<Text>, text) {}
    UserPropertyValue(std::string text) : _value(std::in_place_type<Text>, std::move(text)) {}
    UserPropertyValue(Text text) : _value(std::in_place_type<Text>, std::move(text)) {}
    UserPropertyValue(int number) : _value(std::in_place_type<int>, number) {}
    UserPropertyValue(std::int64_t number) : _value(std::in_place_type<std::int64_t>, number) {}
    UserPropertyValue(float number) : _value(std::in_place_type<float>, number) {}
    UserPropertyValue(double number) : _value(std::in_place_type<double>, number) {}
    UserPropertyValue(bool flag) : _value(std::in_place_type<bool>, flag) {}
    UserPropertyValue(Map map) : _value(std::in_place_type<Map>, std::move(map)) {}

    const Forms& Value() const { return _value; }

    /// Null when the value has another form.
    template <class Form>
    const Form* As() const
    {
        return std::get_if<Form>(&_value);
    }

    /// Absent text is null.
    Engine::Json ToJson() const;

    bool operator==(const UserPropertyValue&) const = default;

private:
    Forms _value;
};

}
