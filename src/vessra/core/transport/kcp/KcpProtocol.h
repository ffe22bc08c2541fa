#pragma once

#include "engine/core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the KCP transport puts on the wire; docs/wire-protocol.md has the whole picture.

namespace Corvana::Vessra
{

/// The first byte of a datagram.
enum class KcpChannel : std::uint8_t
{
    Reliable = 1,
    Unreliable = 2,
};

/// The first byte of a reliable message.
enum class KcpHeader : std::uint8_t
{
    None,
    Handshake,
    Ping,
    Data,
    Disconnect,
    Chunk,
    CompressedChunk,
    Batch,
};

/// The first byte of a message body.
enum class KcpOpCode : std::uint8_t
{
    None,
    AuthenticationRequest,
    AuthenticationResponse,
    Authenticated,
    VessraRequest,
    VessraResponse,
    VessraRequestCompressed,
    VessraResponseCompressed,
    Heartbeat = 200,
};

/// The header's name, or its number when it has none.
std::string ToString(KcpHeader header);

namespace KcpBody
{

/// A body begins with an op-code and a length, an item of a batch with the op-code alone.
inline constexpr std::size_t PREFIX_SIZE = 5;
inline constexpr std::size_t ITEM_PREFIX_SIZE = 1;

Engine::Bytes BatchItem(Engine::ByteView payload, bool compressed);

/// Gives a batch item its length field, so that it can travel by itself. The field counts its own four bytes.
Engine::Bytes RequestOf(Engine::ByteView batchItem);

/// The length field of a body from the server, which counts the payload alone. `body` must hold a whole prefix.
std::int32_t ResponseLength(Engine::ByteView body);

/// Nothing when the body is shorter than its prefix, or than its length field says.
std::optional<Engine::ByteView> ResponsePayload(Engine::ByteView body);

}

}
