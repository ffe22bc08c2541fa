#pragma once

#include "engine/core/Bytes.h"

#include <string>

namespace Engine
{

/// The 16-byte MD5 digest. Good for short ids, never for security.
Bytes Md5(ByteView data);

/// The 32-byte SHA-256 digest.
Bytes Sha256(ByteView data);

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(ByteView data);

}
