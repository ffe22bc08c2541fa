#pragma once

#include "engine/core/Bytes.h"
#include "vessra/core/message/MessagePackException.h"
#include "vessra/core/message/VessraObject.h"

namespace Corvana::Vessra
{

/// Reads MessagePack: maps become records and arrays lists; extension types are skipped and read as absent.
/// Unsigned 16-, 32- and 64-bit forms keep their type, as does int 64; the other integers are 32-bit.
class MessagePackDeserializer
{
public:
    /// Reads the first value and ignores what follows it. Throws `MessagePackException`.
    static VessraValue Parse(Engine::ByteView input);

    /// Reads the value at `position` and moves `position` past it.
    static VessraValue Parse(Engine::ByteView input, std::size_t& position);

private:
    explicit MessagePackDeserializer(Engine::ByteView input) : _rest(input) {}

    VessraValue ReadValue(int depth);
    VessraValue ReadMap(std::size_t count, int depth);
    VessraValue ReadArray(std::size_t count, int depth);
    std::string_view ReadKey(int depth);
    std::string_view ReadText(std::uint8_t code);
    VessraValue ReadString(std::uint8_t code);
    VessraValue ReadBytes(std::size_t length);
    VessraValue SkipExtension(std::size_t length);

    template <typename Number>
    Number Read();
    Engine::ByteView Take(std::size_t length);
    std::size_t RoomFor(std::size_t count) const;

    Engine::ByteView _rest;
};

}
