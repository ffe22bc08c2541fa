#pragma once

#include "vessra/core/message/VessraObject.h"

#include <string>

namespace Corvana::Vessra
{

/// Writes the backend's dialect of JSON: pure ASCII without white space, floats with 7 significant digits and doubles
/// with 15, "nan" and "infinity" as bare words, byte arrays as lists, and the key "params" as "param".
/// Throws `std::length_error` for nesting deeper than `MAX_NESTING_DEPTH`, as in a record that contains itself.
class JSONWriter
{
public:
    static std::string Write(const VessraValue& value);
    static std::string Write(const VessraObject& record);

private:
    JSONWriter() = default;

    void WriteValue(const VessraValue& value, int depth);
    void WriteRecord(const VessraObject& record, int depth);
    template <typename Items>
    void WriteList(const Items& items, int depth);
    template <typename Number>
    void WriteNumber(Number number);
    void SerializeString(std::string_view text);
    void WriteEscaped(char32_t character);

    char* Room(std::size_t length);
    void Append(char character);
    void Append(std::string_view text);
    std::string Finish();

    /// The first `_length` characters are written; the rest is room.
    std::string _text;
    std::size_t _length = 0;
};

}
