#pragma once

#include <string>
#include <string_view>

/// What the codecs need of UTF-8. A malformed sequence always reads as U+FFFD.
namespace Corvana::Vessra::Utf8
{

inline bool IsAscii(std::string_view text)
{
    unsigned char bits = 0;
    for (const char byte : text)
        bits |= static_cast<unsigned char>(byte);
    return bits < 0x80;
}

/// Removes the first character from `text`, which must not be empty, and returns it.
char32_t TakeCharacter(std::string_view& text);

/// Half of a surrogate pair is appended as U+FFFD.
void AppendCharacter(std::string& text, char32_t character);

std::string Repaired(std::string_view text);

}
