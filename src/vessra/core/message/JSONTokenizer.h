#pragma once

#include "vessra/core/message/JSONToken.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvana::Vessra
{

/// Cuts JSON text into tokens, skipping white space and comments. Lenient mode also reads hexadecimal integers.
/// The text must outlive the tokenizer; a NUL character ends it.
class JSONTokenizer
{
public:
    JSONTokenizer(std::string_view text, bool strict) : _jsonString(text), _strict(strict) {}

    /// Nothing at the end of the input.
    std::optional<JSONToken> getNextToken();

    /// Throws a `JSONParserError` for the current position. A `value` from the input ends the message, and is masked in
    /// what the error tells a log.
    [[noreturn]] void parseError(std::string_view message, std::string_view value = {}) const;

private:
    char Current() const { return _position < _jsonString.size() ? _jsonString[_position] : '\0'; }
    std::string CurrentText() const;
    bool Skip(char expected);
    bool SkipDigits();
    void SkipComment();

    JSONToken ReadPunctuation(JSONTokenType type);
    void ReadKeyword(std::string_view name, std::string_view spelling, std::string_view otherSpelling = {});
    std::string_view ReadString();
    std::string_view ReadEscapedString(std::size_t start);
    void ReadEscape();
    char32_t ReadCodeUnit();
    JSONToken ReadNumber();
    JSONToken ReadHexNumber(bool negative);

    std::string_view _jsonString;
    std::size_t _position = 0;
    bool _strict;

    /// The last string that could not be handed out as a view of the input.
    std::string _decoded;
};

}
