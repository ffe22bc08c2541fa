/*
 * Parses a table of web socket URLs and compares all four pieces of each address at once with the
 * expected ones.
 */
#include "engine/net/WebSocketAddress.h"

#include <gtest/gtest.h>

#include <array>

TEST(WebSocketAddress, FindsHostPortAndTarget)
{
    using Pieces = std::array<std::string, 4>;
    // Without a port the service is 443 and the authority leaves it out; an IPv6 host loses its
    // brackets, which the authority keeps.
    const std::pair<const char*, Pieces> cases[] = {
        {"wss://game.invalid", {"game.invalid", "443", "game.invalid", "/"}},
        {"WSS://127.0.0.1:8443/wss_16000/", {"127.0.0.1", "8443", "127.0.0.1:8443", "/wss_16000/"}},
        {"wss://[::1]:9?room=1", {"::1", "9", "[::1]:9", "/?room=1"}},
    };
    for (const auto& [url, pieces] : cases)
    {
        const auto address = Engine::WebSocketAddress::Parse(url);
        EXPECT_EQ((Pieces{address.host, address.port, address.authority, address.target}), pieces);
    }
}
