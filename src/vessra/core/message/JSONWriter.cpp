#include "vessra/core/message/JSONWriter.h"

#include "vessra/core/message/InvariantText.h"
#include "vessra/core/message/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Corvana::Vessra
{

namespace
{

constexpr std::size_t INITIAL_ROOM = 256;
constexpr std::size_t MAX_NUMBER_LENGTH = 32;

constexpr auto NEEDS_ESCAPE = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = byte < ' ' || byte > '~' || byte == '"' || byte == '\\';
    return table;
}();

void CheckDepth(int depth)
{
    if (depth >= MAX_NESTING_DEPTH)
        throw std::length_error("The value is nested too deeply to be written");
}

}

std::string JSONWriter::Write(const VessraValue& value)
{
    JSONWriter writer;
    writer.WriteValue(value, 0);
    return writer.Finish();
}

std::string JSONWriter::Write(const VessraObject& record)
{
    JSONWriter writer;
    writer.WriteRecord(record, 0);
    return writer.Finish();
}

void JSONWriter::WriteValue(const VessraValue& value, int depth)
{
    value.Visit([&]<typename T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>)
            Append("null");
        else if constexpr (std::is_same_v<T, bool>)
            Append(held ? "true" : "false");
        else if constexpr (std::is_arithmetic_v<T>)
            WriteNumber(held);
        else if constexpr (std::is_same_v<T, std::string>)
            SerializeString(held);
        else if constexpr (std::is_same_v<T, VessraObjectPtr>)
            WriteRecord(*held, depth);
        else
            WriteList(*held, depth);
    });
}

void JSONWriter::WriteRecord(const VessraObject& record, int depth)
{
    CheckDepth(depth);
    Append('{');
    for (bool first = true; const auto& entry : record)
    {
        if (!std::exchange(first, false))
            Append(',');
        const std::string_view key = entry.key;
        SerializeString(key == "params" ? "param" : key);
        Append(':');
        WriteValue(entry.value, depth + 1);
    }
    Append('}');
}

template <typename Items>
void JSONWriter::WriteList(const Items& items, int depth)
{
    CheckDepth(depth);
    Append('[');
    for (bool first = true; const auto& item : items)
    {
        if (!std::exchange(first, false))
            Append(',');
        WriteValue(item, depth + 1);
    }
    Append(']');
}

template <typename Number>
void JSONWriter::WriteNumber(Number number)
{
    char* const begin = Room(MAX_NUMBER_LENGTH);
    char* const end = begin + MAX_NUMBER_LENGTH;
    if constexpr (std::is_integral_v<Number>)
        _length += std::to_chars(begin, end, number).ptr - begin;
    else if (std::isfinite(number))
    {
        constexpr int DIGITS = InvariantText::SIGNIFICANT_DIGITS<Number>;
        _length += std::to_chars(begin, end, number, std::chars_format::general, DIGITS).ptr - begin;
    }
    else
        Append(std::isnan(number) ? "nan" : number > 0 ? "infinity" : "-infinity");
}

void JSONWriter::SerializeString(std::string_view text)
{
    Append('"');
    while (!text.empty())
    {
        char* const out = Room(text.size());
        std::size_t plain = 0;
        for (; plain < text.size() && !NEEDS_ESCAPE[static_cast<unsigned char>(text[plain])]; ++plain)
            out[plain] = text[plain];
        _length += plain;
        text.remove_prefix(plain);

        if (!text.empty())
            WriteEscaped(Utf8::TakeCharacter(text));
    }
    Append('"');
}

void JSONWriter::WriteEscaped(char32_t character)
{
    switch (character)
    {
    case '\b': return Append("\\b");
    case '\t': return Append("\\t");
    case '\n': return Append("\\n");
    case '\f': return Append("\\f");
    case '\r': return Append("\\r");
    case '"': return Append("\\\"");
    case '\\': return Append("\\\\");
    }

    if (character > 0xFFFF)
    {
        WriteEscaped(0xD800 + ((character - 0x10000) >> 10));
        WriteEscaped(0xDC00 + (character & 0x3FF));
        return;
    }
    Append("\\u");
    for (const int shift : {12, 8, 4, 0})
        Append("0123456789abcdef"[character >> shift & 0xF]);
}

inline char* JSONWriter::Room(std::size_t length)
{
    if (_length + length > _text.size()) [[unlikely]]
        _text.resize(std::max({_length + length, _text.size() * 2, INITIAL_ROOM}));
    return _text.data() + _length;
}

inline void JSONWriter::Append(char character)
{
    *Room(1) = character;
    ++_length;
}

inline void JSONWriter::Append(std::string_view text)
{
    std::ranges::copy(text, Room(text.size()));
    _length += text.size();
}

std::string JSONWriter::Finish()
{
    _text.resize(_length);
    return std::move(_text);
}

}
