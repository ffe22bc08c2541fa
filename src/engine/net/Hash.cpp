/*
 * Computes MD5 and SHA-256 digests through OpenSSL and writes bytes as hexadecimal text.
 */
#include "engine/net/Hash.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace Engine
{
namespace
{

Bytes Digest(ByteView data, const EVP_MD* algorithm)
{
    // The buffer gets the algorithm's own digest size, so `EVP_Digest` need not report a length.
    Bytes digest(EVP_MD_get_size(algorithm));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr))
        throw std::runtime_error(fmt::format("{} is not available", EVP_MD_get0_name(algorithm)));
    return digest;
}

}

Bytes Md5(ByteView data)
{
    return Digest(data, EVP_md5());
}

Bytes Sha256(ByteView data)
{
    return Digest(data, EVP_sha256());
}

std::string ToHex(ByteView data)
{
    // The format applies to each byte, so 0x0A and 0xFF give "0aff".
    return fmt::format("{:02x}", fmt::join(data, ""));
}

}
