#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

namespace Corvana::Vessra
{

/// `NULL` and `NAN` are macros of the C library, hence the two longer names.
enum class JSONTokenType
{
    UNKNOWN,
    COMMA,
    LEFT_BRACE,
    RIGHT_BRACE,
    LEFT_BRACKET,
    RIGHT_BRACKET,
    COLON,
    TRUE,
    FALSE,
    NULL_VALUE,
    STRING,
    NUMBER,
    NAN_VALUE,
};

/// The text of a string token stays valid until the tokenizer reads the next string.
struct JSONToken
{
    JSONTokenType type = JSONTokenType::UNKNOWN;
    std::variant<std::nullptr_t, char, bool, std::string_view, std::int32_t, std::int64_t, float> value;
};

}
