#pragma once

#include "engine/core/Bytes.h"

#include <algorithm>
#include <cstdint>

namespace Testing
{

/// One step of a fuzzed conversation.
struct Piece
{
    std::uint8_t action;
    Engine::ByteView bytes;
};

/// Takes an action byte, a length byte and that many bytes off `input`, which must hold at least two. The greatest
/// length stands for all that is left.
inline Piece TakePiece(Engine::ByteView& input)
{
    const std::size_t rest = input.size() - 2;
    const Piece piece{input[0], input.subspan(2, input[1] == 255 ? rest : std::min<std::size_t>(input[1], rest))};
    input = input.subspan(2 + piece.bytes.size());
    return piece;
}

}
