/*
 * Plays the network for code that talks through a datagram socket. What the code sends piles up in
 * `sent`, what the test puts in `waiting` is received oldest first, and a connection attempt ends
 * when the test calls `finishConnect`.
 */
#pragma once

#include "engine/net/KcpSegment.h"
#include "engine/net/UdpSocket.h"
#include "vessra/core/transport/kcp/IDatagramSocket.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Testing
{

/// A socket whose far end is the test.
struct FakeDatagramSocket : Corvana::Vessra::IDatagramSocket
{
    void Connect(std::string, std::uint16_t, std::function<void(bool)> done) override
    {
        finishConnect = std::move(done);
    }
    bool Connected() const override { return !closed; }
    void Dispose() override { closed = true; }

    void Send(Engine::ByteView datagram) override
    {
        if (failsToSend)
        {
            // Set before the throw, so that whoever catches the error already finds `Connected`
            // false.
            closed = true;
            throw Engine::SocketError("the network is down");
        }
        sent.emplace_back(datagram.begin(), datagram.end());
    }

    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer) override
    {
        if (waiting.empty())
            return std::nullopt;
        const Engine::Bytes datagram = std::move(waiting.front());
        waiting.pop_front();
        // Copies no more than fits but returns the full size: 10 bytes into a buffer of 8 copies 8
        // and returns 10.
        std::copy_n(datagram.begin(), std::min(datagram.size(), buffer.size()), buffer.begin());
        return datagram.size();
    }

    /// Queues a datagram that holds the server's next reliable message.
    void ArriveReliably(Engine::ByteView message)
    {
        Engine::Bytes& datagram = waiting.emplace_back(1, 1);
        // Numbers run 0, 1, 2 in the order of the calls.
        Engine::KcpSegment{.window = 4096, .sequence = nextSequence++, .payload = message}.AppendTo(datagram);
    }

    std::function<void(bool)> finishConnect;
    std::deque<Engine::Bytes> waiting;
    std::vector<Engine::Bytes> sent;
    std::uint32_t nextSequence = 0;
    bool failsToSend = false;
    bool closed = false;
};

}
