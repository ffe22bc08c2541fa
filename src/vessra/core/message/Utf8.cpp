#include "vessra/core/message/Utf8.h"

namespace Corvana::Vessra::Utf8
{

namespace
{

constexpr char32_t REPLACEMENT = 0xFFFD;

}

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return REPLACEMENT;

    // Narrowing the second byte's range rules out overlong forms, surrogates and whatever lies past U+10FFFF.
    unsigned char lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following, lowest = 0x80, highest = 0xBF)
    {
        const auto next = static_cast<unsigned char>(text.empty() ? 0 : text.front());
        if (next < lowest || next > highest)
            return REPLACEMENT;
        character = character << 6 | (next & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void AppendCharacter(std::string& text, char32_t character)
{
    if (character >= 0xD800 && character <= 0xDFFF)
        character = REPLACEMENT;

    constexpr unsigned char LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(LEADS[following] | character >> (6 * following));
    while (following-- > 0)
        text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

std::string Repaired(std::string_view text)
{
    std::string repaired;
    repaired.reserve(text.size());
    while (!text.empty())
        AppendCharacter(repaired, TakeCharacter(text));
    return repaired;
}

}
