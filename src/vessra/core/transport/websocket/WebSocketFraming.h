#pragma once

#include "engine/core/Bytes.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/core/transport/VessraMessageCompressor.h"

#include <cstddef>
#include <vector>

/// The forms of a WebSocket message. A plain one is an envelope's MessagePack, which never begins like the others.
namespace Corvana::Vessra::WebSocketFraming
{

inline constexpr std::size_t HEADER_SIZE = 2;
inline constexpr std::size_t MAX_BATCH_ITEM_SIZE = (1 << 24) - 1;

Engine::Bytes Compressed(Engine::ByteView encoded);

/// Packs plain and compressed messages into one. Throws `Engine::ArgumentException` for an item that is too long.
Engine::Bytes Batch(const std::vector<Engine::Bytes>& items);

/// The record in a plain or compressed message, or null if it holds something else. Throws if it cannot be decoded.
VessraObjectPtr ReadMessage(Engine::ByteView message, VessraMessageCompressor& compressor);

}
