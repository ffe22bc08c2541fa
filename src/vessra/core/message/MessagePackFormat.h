#pragma once

#include <cstdint>

/// The first byte of each MessagePack form. The "fix" forms carry a small value or length in its low bits.
namespace Corvana::Vessra::MessagePackFormat
{

enum Code : std::uint8_t
{
    FIX_MAP = 0x80,
    FIX_ARRAY = 0x90,
    FIX_STR = 0xA0,
    NIL = 0xC0,
    NEVER_USED,
    BOOL_FALSE,
    BOOL_TRUE,
    BIN_8,
    BIN_16,
    BIN_32,
    EXT_8,
    EXT_16,
    EXT_32,
    FLOAT_32,
    FLOAT_64,
    UINT_8,
    UINT_16,
    UINT_32,
    UINT_64,
    INT_8,
    INT_16,
    INT_32,
    INT_64,
    FIX_EXT_1,
    FIX_EXT_2,
    FIX_EXT_4,
    FIX_EXT_8,
    FIX_EXT_16,
    STR_8,
    STR_16,
    STR_32,
    ARRAY_16,
    ARRAY_32,
    MAP_16,
    MAP_32,
    NEGATIVE_FIX_INT,
};

static_assert(NEGATIVE_FIX_INT == 0xE0);

}
