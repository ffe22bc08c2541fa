#include "vessra/core/message/JSONTokenizer.h"

#include "vessra/core/message/InvariantText.h"
#include "vessra/core/message/JSONParserError.h"
#include "vessra/core/message/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Corvana::Vessra
{

using enum JSONTokenType;

namespace
{

constexpr std::size_t MAX_HEX_DIGITS = 8;

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

std::optional<std::uint32_t> HexDigit(char character)
{
    if (IsDigit(character))
        return character - '0';
    const int letter = character | 0x20;
    if (letter >= 'a' && letter <= 'f')
        return letter - 'a' + 10;
    return std::nullopt;
}

}

std::optional<JSONToken> JSONTokenizer::getNextToken()
{
    for (;;)
    {
        switch (const char current = Current())
        {
        case ' ':
        case '\t':
        case '\n':
        case '\r': ++_position; break;
        case '/': SkipComment(); break;
        case '\0': return std::nullopt;
        case '"': return JSONToken{STRING, ReadString()};
        case ',': return ReadPunctuation(COMMA);
        case ':': return ReadPunctuation(COLON);
        case '{': return ReadPunctuation(LEFT_BRACE);
        case '}': return ReadPunctuation(RIGHT_BRACE);
        case '[': return ReadPunctuation(LEFT_BRACKET);
        case ']': return ReadPunctuation(RIGHT_BRACKET);
        case 't': ReadKeyword("true", "true"); return JSONToken{TRUE, true};
        case 'f': ReadKeyword("false", "false"); return JSONToken{FALSE, false};
        case 'n': ReadKeyword("null", "null"); return JSONToken{NULL_VALUE, nullptr};
        case 'N':
            ReadKeyword("nan", "NaN", "NAN");
            return JSONToken{NAN_VALUE, std::numeric_limits<float>::quiet_NaN()};
        default:
            if (current != '-' && !IsDigit(current))
                parseError("Unexpected " + CurrentText() + " encountered");
            return ReadNumber();
        }
    }
}

void JSONTokenizer::parseError(std::string_view message, std::string_view value) const
{
    const std::size_t loc = std::min(_position + 1, _jsonString.size());
    const auto reason = [&](std::string_view found) {
        return fmt::format("VessraObjectJSONParserError : {}{} at position: {}", message, found, loc);
    };
    throw JSONParserError(fmt::format("{} near \"{}\"", reason(value), _jsonString),
                          reason(value.empty() ? "" : "***"));
}

/// The whole character at the current position, for an error message.
std::string JSONTokenizer::CurrentText() const
{
    std::string text;
    if (Current() != '\0')
    {
        auto rest = _jsonString.substr(_position);
        Utf8::AppendCharacter(text, Utf8::TakeCharacter(rest));
    }
    return text;
}

bool JSONTokenizer::Skip(char expected)
{
    const bool found = Current() == expected;
    _position += found;
    return found;
}

bool JSONTokenizer::SkipDigits()
{
    const std::size_t start = _position;
    while (IsDigit(Current()))
        ++_position;
    return _position > start;
}

void JSONTokenizer::SkipComment()
{
    ++_position;
    if (Skip('/'))
    {
        while (Current() != '\0' && !Skip('\n'))
            ++_position;
        return;
    }
    if (!Skip('*'))
        parseError("Unexpected \"" + CurrentText() + "\" encountered (expecting '/' or '*' )");

    while (Current() != '\0')
    {
        if (!Skip('*'))
            ++_position;
        else if (Skip('/'))
            return;
    }
    parseError("Multi-line comment not closed");
}

JSONToken JSONTokenizer::ReadPunctuation(JSONTokenType type)
{
    return {type, _jsonString[_position++]};
}

void JSONTokenizer::ReadKeyword(std::string_view name, std::string_view spelling, std::string_view otherSpelling)
{
    const auto found = _jsonString.substr(_position, spelling.size());
    _position += found.size() - 1;
    if (found != spelling && found != otherSpelling)
        parseError(fmt::format("Expecting '{}' but found {}", name, Utf8::Repaired(found.substr(0, found.find('\0')))));
    ++_position;
}

std::string_view JSONTokenizer::ReadString()
{
    const std::size_t start = _position + 1;
    std::size_t end = start;
    for (; end < _jsonString.size(); ++end)
    {
        const auto byte = static_cast<unsigned char>(_jsonString[end]);
        if (byte == '"')
        {
            _position = end + 1;
            return {_jsonString.data() + start, end - start};
        }
        if (byte == '\\' || byte == '\0' || byte >= 0x80)
            break;
    }
    _position = end;
    return ReadEscapedString(start);
}

/// Goes on with a string that began at `start` and has turned out to be more than plain ASCII.
std::string_view JSONTokenizer::ReadEscapedString(std::size_t start)
{
    _decoded = _jsonString.substr(start, _position - start);
    while (!Skip('"'))
    {
        if (Current() == '\0')
            parseError("Unterminated string literal");

        if (Skip('\\'))
            ReadEscape();
        else
        {
            auto rest = _jsonString.substr(_position);
            Utf8::AppendCharacter(_decoded, Utf8::TakeCharacter(rest));
            _position = _jsonString.size() - rest.size();
        }
    }
    return _decoded;
}

void JSONTokenizer::ReadEscape()
{
    constexpr std::string_view LETTERS = "\"/\\nrtbf";
    constexpr std::string_view MEANINGS = "\"/\\\n\r\t\b\f";
    if (const std::size_t known = LETTERS.find(Current()); known != std::string_view::npos)
    {
        _decoded += MEANINGS[known];
        ++_position;
        return;
    }
    if (!Skip('u'))
    {
        _decoded += '\\';
        return;
    }

    char32_t character = ReadCodeUnit();
    if (character >= 0xD800 && character < 0xDC00 && _jsonString.substr(_position).starts_with("\\u"))
    {
        const std::size_t secondEscape = std::exchange(_position, _position + 2);
        if (const char32_t low = ReadCodeUnit(); low >= 0xDC00 && low < 0xE000)
            character = 0x10000 + ((character - 0xD800) << 10) + (low - 0xDC00);
        else
            _position = secondEscape;
    }
    Utf8::AppendCharacter(_decoded, character);
}

char32_t JSONTokenizer::ReadCodeUnit()
{
    char32_t unit = 0;
    for (int count = 0; count < 4; ++count, ++_position)
    {
        const auto digit = HexDigit(Current());
        if (!digit)
            parseError(" Excepted a hex digit, but found: " + CurrentText());
        unit = unit << 4 | *digit;
    }
    return unit;
}

JSONToken JSONTokenizer::ReadNumber()
{
    const std::size_t start = _position;
    const bool negative = Skip('-');
    if (Skip('0'))
    {
        if (IsDigit(Current()))
            parseError("A digit cannot immediately follow 0");
        if (!_strict && Skip('x'))
            return ReadHexNumber(negative);
    }
    else if (!SkipDigits())
        parseError("Expecting a digit");

    const std::size_t endOfInteger = _position;
    if (Skip('.') && !SkipDigits())
        parseError("Expecting a digit");
    if (Skip('e') || Skip('E'))
    {
        if (!Skip('+'))
            Skip('-');
        if (!SkipDigits())
            parseError("Scientific notation number needs exponent value");
    }

    const auto text = _jsonString.substr(start, _position - start);
    std::int64_t integer = 0;
    if (_position == endOfInteger && std::from_chars(text.data(), text.data() + text.size(), integer).ec == std::errc())
    {
        if (std::in_range<std::int32_t>(integer))
            return {NUMBER, static_cast<std::int32_t>(integer)};
        return {NUMBER, integer};
    }

    const float real = InvariantText::NearestReal<float>(text).value();
    if (!std::isfinite(real))
        parseError("Number " + InvariantText::Of(real) + " is not valid!");
    return {NUMBER, real};
}

JSONToken JSONTokenizer::ReadHexNumber(bool negative)
{
    const std::size_t start = _position;
    std::uint32_t bits = 0;
    for (; const auto digit = HexDigit(Current()); ++_position)
        bits = bits << 4 | *digit;

    if (_position == start)
        parseError("Number in hex format require at least one hex digit after \"0x\"");
    if (negative || _position - start > MAX_HEX_DIGITS)
        parseError("Number in hex format takes no sign and at most 8 digits");
    return {NUMBER, static_cast<std::int32_t>(bits)};
}

}
