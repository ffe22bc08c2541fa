#pragma once

#include "engine/core/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// Standard Base64 (RFC 4648): padded, on one line.
std::string ToBase64(ByteView data);

/// Gives nothing unless all of `text` is padded standard Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}
