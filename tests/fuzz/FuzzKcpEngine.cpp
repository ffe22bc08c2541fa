/*
 * Drives one KCP engine through a series of steps cut from the input: datagrams coming in,
 * messages sent, time passing and messages received. The engine's output callback checks each
 * datagram it emits, and the backlog is checked after each step. No second engine answers, so
 * acknowledgements come only from the input's own bytes.
 */
#include "Pieces.h"
#include "Require.h"
#include "engine/net/KcpEngine.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr KcpSettings SETTINGS{.mtu = 100, .sendWindow = 8, .receiveWindow = 8, .deadLink = 5};
    KcpEngine engine(SETTINGS, [&](ByteView datagram) {
        Testing::Require(datagram.size() <= SETTINGS.mtu, "a datagram fits the MTU");
        while (!datagram.empty())
            Testing::Require(KcpSegment::Read(datagram).has_value(), "a datagram holds whole segments");
    });

    // The clock starts 4096 below the wrap of a 32-bit counter, so a few updates carry it past
    // zero: action 66 alone adds 66 * 66 = 4356.
    std::uint32_t now = 0xFFFFF000;
    Bytes message;
    for (ByteView input(data, size); input.size() >= 2;)
    {
        const auto [action, bytes] = Testing::TakePiece(input);
        switch (action % 4)
        {
        case 0: engine.Input(bytes, now); break;
        case 1: engine.Send(bytes); break;
        case 2: engine.Update(now += action * action); break;
        default:
            // The size is asked for before `Receive` takes the message away. No announcement must
            // mean that nothing is received.
            const auto announced = engine.NextMessageSize();
            Testing::Require(announced == (engine.Receive(message) ? std::optional(message.size()) : std::nullopt),
                             "a message has the size that was announced");
        }
        const auto backlog = engine.CurrentBacklog();
        Testing::Require(std::max({backlog.receiveQueue, backlog.receiveBuffer, backlog.sendBuffer}) <= 8,
                         "the windows hold");
    }
    return 0;
}
