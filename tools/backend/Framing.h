#pragma once

#include "backend/Messages.h"
#include "engine/core/Bytes.h"

#include <vector>

// The server's side of the two binary framings (docs/wire-protocol.md). Readers throw on anything malformed.

namespace Backend
{

/// An envelope as MessagePack, ready to be framed.
struct Payload
{
    Engine::Bytes bytes;
    bool compressed = false;

    /// Compresses a large envelope if the client said that it can take that.
    static Payload Pack(const Json& envelope, bool mayCompress);
};

std::vector<Request> ReadWebSocketMessage(Engine::ByteView message);
Engine::Bytes WriteWebSocketMessage(const Payload& payload);

/// The content of a KCP data message, or of the joined chunks of one.
Request ReadKcpBody(Engine::ByteView body);
std::vector<Request> ReadKcpBatch(Engine::ByteView content);
Engine::Bytes WriteKcpBody(const Payload& payload);

}
