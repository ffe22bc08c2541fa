/*
 * Collects the pieces of chunked messages by message id and, once a message has them all, joins
 * them behind a newly written body prefix. KcpConnection passes it the chunks it receives.
 */
#include "vessra/core/transport/kcp/KcpChunkAssembler.h"

#include "engine/core/Errors.h"
#include "vessra/core/transport/BytesUtil.h"
#include "vessra/core/transport/kcp/KcpProtocol.h"

#include <fmt/format.h>

namespace Corvana::Vessra
{

std::optional<Engine::Bytes> KcpChunkAssembler::Add(Engine::ByteView chunk)
{
    if (chunk.size() <= CHUNK_HEADER_SIZE || chunk.size() > CHUNK_HEADER_SIZE + CHUNK_DATA_SIZE)
        throw Engine::FormatException(fmt::format("KCP: a chunk cannot be {} bytes long", chunk.size()));

    const std::uint8_t id = chunk[0], index = chunk[1], count = chunk[2];
    ChunkedMessageItem& message = _chunkedMessages.try_emplace(id, ChunkedMessageItem{count}).first->second;
    if (count != message.count || index >= count)
        throw Engine::FormatException(
            fmt::format("KCP: chunk {} of {} does not belong to a message of {} chunks", index, count, message.count));

    // A repeated index leaves the first piece in place, so the map's size counts distinct pieces.
    message.pieces.try_emplace(index, chunk.begin() + CHUNK_HEADER_SIZE, chunk.end());
    if (message.pieces.size() < count)
        return std::nullopt;

    Engine::Bytes body(KcpBody::PREFIX_SIZE);
    for (const auto& [place, piece] : message.pieces)
        body.insert(body.end(), piece.begin(), piece.end());
    body[0] = static_cast<std::uint8_t>(KcpOpCode::VessraResponse);
    // The map iterates by index, whatever the arrival order. Pieces of 1171 and 29 bytes give a
    // body of 1205 bytes with length 1200.
    BytesUtil::WriteInt(body, 1, static_cast<std::uint32_t>(body.size() - KcpBody::PREFIX_SIZE));
    _chunkedMessages.erase(id);
    return body;
}

}
