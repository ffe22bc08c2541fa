#include "vessra/core/message/MessagePackDeserializer.h"

#include "vessra/core/message/BigEndianBitConverter.h"
#include "vessra/core/message/MessagePackFormat.h"
#include "vessra/core/message/Utf8.h"

#include <algorithm>

namespace Corvana::Vessra
{

using enum MessagePackFormat::Code;

namespace
{

/// A count from the wire is only a hint: beyond this, a collection grows as its items really arrive.
constexpr std::size_t MAX_RESERVED_ITEMS = 32;

bool IsString(std::uint8_t code)
{
    return (code >= FIX_STR && code < NIL) || (code >= STR_8 && code <= STR_32);
}

void CheckDepth(int depth)
{
    if (depth >= MAX_NESTING_DEPTH)
        throw MessagePackException("The message is nested too deeply");
}

[[noreturn]] void RefuseTruncated()
{
    throw MessagePackException("The message ends before its value does");
}

}

VessraValue MessagePackDeserializer::Parse(Engine::ByteView input)
{
    return MessagePackDeserializer(input).ReadValue(0);
}

VessraValue MessagePackDeserializer::Parse(Engine::ByteView input, std::size_t& position)
{
    MessagePackDeserializer reader(input);
    reader.Take(position);
    VessraValue value = reader.ReadValue(0);
    position = input.size() - reader._rest.size();
    return value;
}

VessraValue MessagePackDeserializer::ReadValue(int depth)
{
    const auto code = Read<std::uint8_t>();
    if (code < FIX_MAP || code >= NEGATIVE_FIX_INT)
        return static_cast<std::int8_t>(code);
    if (code < FIX_ARRAY)
        return ReadMap(code - FIX_MAP, depth);
    if (code < FIX_STR)
        return ReadArray(code - FIX_ARRAY, depth);
    if (IsString(code))
        return ReadString(code);
    if (code >= FIX_EXT_1 && code <= FIX_EXT_16)
        return SkipExtension(1u << (code - FIX_EXT_1));

    switch (code)
    {
    case BOOL_FALSE: return false;
    case BOOL_TRUE: return true;
    case BIN_8: return ReadBytes(Read<std::uint8_t>());
    case BIN_16: return ReadBytes(Read<std::uint16_t>());
    case BIN_32: return ReadBytes(Read<std::uint32_t>());
    case EXT_8: return SkipExtension(Read<std::uint8_t>());
    case EXT_16: return SkipExtension(Read<std::uint16_t>());
    case EXT_32: return SkipExtension(Read<std::uint32_t>());
    case FLOAT_32: return Read<float>();
    case FLOAT_64: return Read<double>();
    case UINT_8: return Read<std::uint8_t>();
    case UINT_16: return Read<std::uint16_t>();
    case UINT_32: return Read<std::uint32_t>();
    case UINT_64: return Read<std::uint64_t>();
    case INT_8: return Read<std::int8_t>();
    case INT_16: return Read<std::int16_t>();
    case INT_32: return Read<std::int32_t>();
    case INT_64: return Read<std::int64_t>();
    case ARRAY_16: return ReadArray(Read<std::uint16_t>(), depth);
    case ARRAY_32: return ReadArray(Read<std::uint32_t>(), depth);
    case MAP_16: return ReadMap(Read<std::uint16_t>(), depth);
    case MAP_32: return ReadMap(Read<std::uint32_t>(), depth);
    default: return {};
    }
}

VessraValue MessagePackDeserializer::ReadMap(std::size_t count, int depth)
{
    CheckDepth(depth);
    auto record = std::make_shared<VessraObject>();
    record->Reserve(RoomFor(count));
    for (; count > 0; --count)
    {
        const std::string_view key = ReadKey(depth + 1);
        if (Utf8::IsAscii(key))
            record->Set(key, ReadValue(depth + 1));
        else
            record->Set(Utf8::Repaired(key), ReadValue(depth + 1));
    }
    return record;
}

VessraValue MessagePackDeserializer::ReadArray(std::size_t count, int depth)
{
    CheckDepth(depth);
    auto list = std::make_shared<VessraList>();
    list->reserve(RoomFor(count));
    for (; count > 0; --count)
        list->push_back(ReadValue(depth + 1));
    return list;
}

/// A key that is not a string is skipped whole and read as "".
std::string_view MessagePackDeserializer::ReadKey(int depth)
{
    if (!_rest.empty() && IsString(_rest.front()))
        return ReadText(Read<std::uint8_t>());
    ReadValue(depth);
    return "";
}

std::string_view MessagePackDeserializer::ReadText(std::uint8_t code)
{
    const std::size_t length = code < NIL       ? code - FIX_STR
                               : code == STR_8  ? Read<std::uint8_t>()
                               : code == STR_16 ? Read<std::uint16_t>()
                                                : Read<std::uint32_t>();
    return Engine::AsText(Take(length));
}

VessraValue MessagePackDeserializer::ReadString(std::uint8_t code)
{
    const std::string_view text = ReadText(code);
    if (Utf8::IsAscii(text))
        return text;
    return Utf8::Repaired(text);
}

VessraValue MessagePackDeserializer::ReadBytes(std::size_t length)
{
    const Engine::ByteView bytes = Take(length);
    return std::make_shared<Engine::Bytes>(bytes.begin(), bytes.end());
}

VessraValue MessagePackDeserializer::SkipExtension(std::size_t length)
{
    constexpr std::size_t TYPE_LENGTH = 1;
    Take(TYPE_LENGTH);
    Take(length);
    return {};
}

template <typename Number>
Number MessagePackDeserializer::Read()
{
    return BigEndianBitConverter::FromBytes<Number>(Take(sizeof(Number)).template first<sizeof(Number)>());
}

inline Engine::ByteView MessagePackDeserializer::Take(std::size_t length)
{
    if (length > _rest.size())
        RefuseTruncated();
    const Engine::ByteView taken = _rest.first(length);
    _rest = _rest.subspan(length);
    return taken;
}

std::size_t MessagePackDeserializer::RoomFor(std::size_t count) const
{
    return std::min({count, _rest.size(), MAX_RESERVED_ITEMS});
}

}
