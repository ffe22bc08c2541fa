/*
 * Refuses header text that holds an ASCII control character, tab included; bytes from 0x80 up
 * pass.
 */
#include "engine/net/HttpMessages.h"

#include <algorithm>

namespace Engine
{

bool IsValidHeaderText(std::string_view text)
{
    return std::ranges::none_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

}
