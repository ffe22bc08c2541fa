#pragma once

#include "engine/core/Bytes.h"

#include <string>

namespace Corvana::Framework
{

/// Turns bytes into UTF-8 text with no byte-order mark. They are read in `charset` if that is given and known, else as
/// their byte-order mark says, else as UTF-8. What cannot be converted becomes U+FFFD.
std::string DecodeText(Engine::ByteView bytes, const std::string& charset = {});

}
