/*
 * Feeds a client connection from a fake socket under a clock that the input moves, and checks what
 * its callbacks report. The services are set up once per process, then each input gets its own
 * socket and connection. Each step delivers bytes, moves the clock and ticks.
 */
#include "Pieces.h"
#include "Require.h"
#include "engine/core/Console.h"
#include "support/FakeDatagramSocket.h"
#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/core/transport/kcp/KcpConnection.h"

using namespace Corvana::Vessra;
using namespace std::chrono_literals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Console::PrintFrom(Engine::LogChannel::Exception);
    VessraServices::Initialize(std::make_shared<DefaultVessraServicesFactory>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto socket = std::make_shared<Testing::FakeDatagramSocket>();
    // The callbacks and the clock refer to these locals, so they are declared before the
    // connection and outlive this function's hold on it.
    KcpConnection::Duration now{};
    int disconnects = 0;
    const auto onData = [&](Engine::Bytes body, KcpChannel, bool) {
        Testing::Require(disconnects == 0, "nothing arrives after the end");
        Testing::Require(body.size() <= size + KcpBody::PREFIX_SIZE, "a body holds no more than was sent");
        if (const auto payload = KcpBody::ResponsePayload(body))
            Testing::Require(payload->size() + KcpBody::PREFIX_SIZE <= body.size(), "a payload lies inside its body");
    };
    const auto connection = std::make_shared<KcpConnection>(
        KcpConnection::Callbacks{[] {}, onData, [&] { ++disconnects; }}, socket, [&] { return now; });
    connection->Connect("host", 1, 3000ms, 5000ms);
    socket->finishConnect(true);

    for (Engine::ByteView input(data, size); input.size() >= 2;)
    {
        const auto [action, bytes] = Testing::TakePiece(input);
        // Multiples of four put the bytes on the socket as a raw datagram. The others go through
        // `ArriveReliably`.
        if (action % 4 == 0)
            socket->waiting.emplace_back(bytes.begin(), bytes.end());
        else
            socket->ArriveReliably(bytes);
        // One step adds up to 2550 ms, so two of the longest, 5100 ms, outlast both durations
        // given to `Connect`.
        now += action * 10ms;
        connection->Tick();
    }
    // The connection may already have ended during the loop. Either way the count must be exactly
    // one after this call.
    connection->Disconnect();
    Testing::Require(disconnects == 1, "the end is reported once");
    return 0;
}
