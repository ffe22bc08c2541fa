#pragma once

#include "engine/core/Bytes.h"
#include "vessra/core/message/MessagePackException.h"
#include "vessra/core/message/VessraObject.h"

#include <span>

namespace Corvana::Vessra
{

/// Writes records as MessagePack into one reused buffer. What it hands out points into that buffer and is valid until
/// the next call; one thread uses it at a time.
class MessagePackSerializer
{
public:
    explicit MessagePackSerializer(std::size_t initialBufferSize) : _buffer(initialBufferSize) {}

    std::span<std::uint8_t> Serialize(const VessraObjectPtr& data) { return Serialize(0, data); }

    /// Leaves the first `position` bytes to the caller's own header, and returns them together with the encoding.
    /// Throws `MessagePackException` for a record nested too deeply.
    std::span<std::uint8_t> Serialize(std::size_t position, const VessraObjectPtr& data);

    std::span<std::uint8_t> GetBuffer() { return _buffer; }

    /// The first `length` bytes of the buffer, which grows when it is shorter.
    std::span<std::uint8_t> GetBufferSegment(std::size_t length);

private:
    void DoSerialize(const VessraValue& value, int depth);
    void WriteMap(const VessraObject& record, int depth);
    void WirteArray(const VessraList& list, int depth);
    void WriteInteger(std::int64_t number);
    void WriteString(std::string_view text);
    void WriteValidString(std::string_view text);
    void WriteBinary(Engine::ByteView bytes);

    void WriteLength(std::size_t length, std::uint8_t code16, std::uint8_t code32);
    template <typename Number>
    void Write(std::uint8_t code, Number payload);
    void WriteByte(std::uint8_t byte);
    void WriteBytes(Engine::ByteView bytes);
    void EnsureBufferCapacity(std::size_t additionalLenght);

    Engine::Bytes _buffer;
    std::size_t _position = 0;
};

}
