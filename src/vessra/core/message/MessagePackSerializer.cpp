#include "vessra/core/message/MessagePackSerializer.h"

#include "vessra/core/message/BigEndianBitConverter.h"
#include "vessra/core/message/MessagePackFormat.h"
#include "vessra/core/message/Utf8.h"

#include <algorithm>
#include <utility>

namespace Corvana::Vessra
{

using enum MessagePackFormat::Code;

namespace
{

void CheckDepth(int depth)
{
    if (depth >= MAX_NESTING_DEPTH)
        throw MessagePackException("The record is nested too deeply to be written");
}

}

std::span<std::uint8_t> MessagePackSerializer::Serialize(std::size_t position, const VessraObjectPtr& data)
{
    _position = position;
    if (data)
        WriteMap(*data, 0);
    else
        WriteByte(NIL);
    return GetBufferSegment(_position);
}

std::span<std::uint8_t> MessagePackSerializer::GetBufferSegment(std::size_t length)
{
    if (length > _buffer.size())
        _buffer.resize(std::max(length, _buffer.size() * 2));
    return {_buffer.data(), length};
}

void MessagePackSerializer::DoSerialize(const VessraValue& value, int depth)
{
    value.Visit([&]<typename T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>)
            WriteByte(NIL);
        else if constexpr (std::is_same_v<T, bool>)
            WriteByte(held ? BOOL_TRUE : BOOL_FALSE);
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            Write(UINT_64, held);
        else if constexpr (std::is_integral_v<T>)
            WriteInteger(held);
        else if constexpr (std::is_floating_point_v<T>)
            Write(std::is_same_v<T, float> ? FLOAT_32 : FLOAT_64, held);
        else if constexpr (std::is_same_v<T, std::string>)
            WriteString(held);
        else if constexpr (std::is_same_v<T, BytesPtr>)
            WriteBinary(*held);
        else if constexpr (std::is_same_v<T, VessraListPtr>)
            WirteArray(*held, depth);
        else
            WriteMap(*held, depth);
    });
}

void MessagePackSerializer::WriteMap(const VessraObject& record, int depth)
{
    CheckDepth(depth);
    if (record.Count() < 16)
        WriteByte(FIX_MAP + record.Count());
    else
        WriteLength(record.Count(), MAP_16, MAP_32);

    for (const auto& [key, value] : record)
    {
        WriteString(key);
        DoSerialize(value, depth + 1);
    }
}

void MessagePackSerializer::WirteArray(const VessraList& list, int depth)
{
    CheckDepth(depth);
    if (list.size() < 16)
        WriteByte(FIX_ARRAY + list.size());
    else
        WriteLength(list.size(), ARRAY_16, ARRAY_32);

    for (const auto& item : list)
        DoSerialize(item, depth + 1);
}

void MessagePackSerializer::WriteInteger(std::int64_t number)
{
    if (number >= -32 && number < 128)
        WriteByte(static_cast<std::uint8_t>(number));
    else if (std::in_range<std::uint8_t>(number))
        Write(UINT_8, static_cast<std::uint8_t>(number));
    else if (std::in_range<std::uint16_t>(number))
        Write(UINT_16, static_cast<std::uint16_t>(number));
    else if (std::in_range<std::uint32_t>(number))
        Write(UINT_32, static_cast<std::uint32_t>(number));
    else if (std::in_range<std::int8_t>(number))
        Write(INT_8, static_cast<std::int8_t>(number));
    else if (std::in_range<std::int16_t>(number))
        Write(INT_16, static_cast<std::int16_t>(number));
    else if (std::in_range<std::int32_t>(number))
        Write(INT_32, static_cast<std::int32_t>(number));
    else
        Write(INT_64, number);
}

void MessagePackSerializer::WriteString(std::string_view text)
{
    if (Utf8::IsAscii(text))
        WriteValidString(text);
    else
        WriteValidString(Utf8::Repaired(text));
}

void MessagePackSerializer::WriteValidString(std::string_view text)
{
    if (text.size() < 32)
        WriteByte(FIX_STR + text.size());
    else if (text.size() < 256)
        Write(STR_8, static_cast<std::uint8_t>(text.size()));
    else
        WriteLength(text.size(), STR_16, STR_32);
    WriteBytes(Engine::AsBytes(text));
}

void MessagePackSerializer::WriteBinary(Engine::ByteView bytes)
{
    if (bytes.size() < 256)
        Write(BIN_8, static_cast<std::uint8_t>(bytes.size()));
    else
        WriteLength(bytes.size(), BIN_16, BIN_32);
    WriteBytes(bytes);
}

void MessagePackSerializer::WriteLength(std::size_t length, std::uint8_t code16, std::uint8_t code32)
{
    if (std::in_range<std::uint16_t>(length))
        Write(code16, static_cast<std::uint16_t>(length));
    else
        Write(code32, static_cast<std::uint32_t>(length));
}

template <typename Number>
void MessagePackSerializer::Write(std::uint8_t code, Number payload)
{
    WriteByte(code);
    WriteBytes(BigEndianBitConverter::GetBytes(payload));
}

inline void MessagePackSerializer::WriteByte(std::uint8_t byte)
{
    EnsureBufferCapacity(1);
    _buffer[_position++] = byte;
}

inline void MessagePackSerializer::WriteBytes(Engine::ByteView bytes)
{
    EnsureBufferCapacity(bytes.size());
    std::ranges::copy(bytes, _buffer.data() + _position);
    _position += bytes.size();
}

inline void MessagePackSerializer::EnsureBufferCapacity(std::size_t additionalLenght)
{
    if (_position + additionalLenght > _buffer.size()) [[unlikely]]
        GetBufferSegment(_position + additionalLenght);
}

}
