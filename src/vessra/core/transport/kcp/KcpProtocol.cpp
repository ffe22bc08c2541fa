/*
 * Names the message headers and builds and reads the prefixes of message bodies. Requests start as
 * batch items and gain a length field only when they travel alone; responses are checked against
 * theirs.
 */
#include "vessra/core/transport/kcp/KcpProtocol.h"

#include "engine/net/LittleEndian.h"
#include "vessra/core/transport/BytesUtil.h"

#include <array>
#include <utility>

namespace Corvana::Vessra
{

using Engine::Bytes;
using Engine::ByteView;

std::string ToString(KcpHeader header)
{
    // The order must follow KcpHeader, whose values index it. A header of 9 gives "9".
    constexpr std::array NAMES = {"None",  "Handshake",       "Ping", "Data", "Disconnect",
                                  "Chunk", "CompressedChunk", "Batch"};
    const auto index = static_cast<std::size_t>(header);
    return index < NAMES.size() ? NAMES[index] : std::to_string(index);
}

Bytes KcpBody::BatchItem(ByteView payload, bool compressed)
{
    Bytes item{static_cast<std::uint8_t>(compressed ? KcpOpCode::VessraRequestCompressed : KcpOpCode::VessraRequest)};
    item.insert(item.end(), payload.begin(), payload.end());
    return item;
}

Bytes KcpBody::RequestOf(ByteView batchItem)
{
    Bytes body(PREFIX_SIZE);
    body[0] = batchItem.front();
    body.insert(body.end(), batchItem.begin() + ITEM_PREFIX_SIZE, batchItem.end());
    // An op-code with 10 payload bytes becomes 15 bytes with length 14. The item must not be
    // empty.
    BytesUtil::WriteInt(body, 1, static_cast<std::uint32_t>(body.size() - 1));
    return body;
}

std::int32_t KcpBody::ResponseLength(ByteView body)
{
    return static_cast<std::int32_t>(Engine::ReadLittleEndian(body.subspan(1, 4)));
}

std::optional<ByteView> KcpBody::ResponsePayload(ByteView body)
{
    if (body.size() < PREFIX_SIZE)
        return std::nullopt;
    const std::int32_t length = ResponseLength(body);
    // A negative length is refused before the cast to size_t. A 20-byte body may claim up to 15;
    // bytes beyond the claim are cut off.
    if (length < 0 || std::cmp_greater(length, body.size() - PREFIX_SIZE))
        return std::nullopt;
    return body.subspan(PREFIX_SIZE, static_cast<std::size_t>(length));
}

}
