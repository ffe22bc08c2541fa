/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, sizing the buffers they
 * need and trimming the results.
 */
#include "engine/net/Base64.h"

#include <openssl/evp.h>

namespace Engine
{

std::string ToBase64(ByteView data)
{
    // Each 3 bytes begun take 4 characters, and OpenSSL adds a NUL: 4 bytes need 8 + 1, and the
    // resize drops the NUL.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text)
{
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    // OpenSSL takes "=" anywhere and decodes it as zero bits, so the shape is checked here.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 || text.substr(0, text.size() - padding).find_first_not_of(ALPHABET) != text.npos)
        return std::nullopt;

    Bytes data(text.size() / 4 * 3);
    if (!text.empty() && EVP_DecodeBlock(data.data(), AsBytes(text).data(), static_cast<int>(text.size())) < 0)
        return std::nullopt;
    // "TQ==" decodes to 3 bytes, of which the 2 made from padding are cut.
    data.resize(data.size() - padding);
    return data;
}

}
