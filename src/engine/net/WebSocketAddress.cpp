/*
 * Checks a URL against one pattern and cuts its groups into the parts that a connection needs.
 */
#include "engine/net/WebSocketAddress.h"

#include "engine/core/Errors.h"

#include <regex>

namespace Engine
{

WebSocketAddress WebSocketAddress::Parse(const std::string& url)
{
    constexpr std::size_t MAX_LENGTH = 2048;
    const std::regex shape(R"(wss://((?:([\w.-]+)|\[([\da-f:.]+)\])(?::(\d{1,5}))?)([/?][!"$-~]*)?)",
                           std::regex::icase);
    std::smatch parts;
    // At most five digits reach `stoi`, so it cannot overflow; 70000 is refused by its value.
    if (url.size() > MAX_LENGTH || !std::regex_match(url, parts, shape) ||
        (parts[4].matched && std::stoi(parts[4]) > 65535))
        throw ArgumentException("Not a WebSocket address: " + url);

    const std::string target = parts[5];
    return {.host = parts[parts[2].matched ? 2 : 3],
            .port = parts[4].matched ? parts[4].str() : "443",
            .authority = parts[1],
            .target = target.starts_with('/') ? target : "/" + target};
}

}
