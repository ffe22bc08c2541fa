#pragma once

#include "backend/Messages.h"
#include "engine/core/Bytes.h"

#include <cstdint>
#include <string>

namespace Backend
{

/// One client's connection, and what the backend has learnt about who is on it.
class Session
{
public:
    virtual ~Session() = default;

    virtual void Send(const Json& envelope) = 0;
    /// Sends `bytes` where an encoded envelope belongs.
    virtual void SendRaw(Engine::ByteView bytes) = 0;
    virtual void Close() = 0;
    virtual bool IsClosed() const = 0;

    bool showedClientKey = false;

    // Set by a login.
    std::int64_t userId = 0;
    std::int64_t connectionId = 0;
    std::string token;
    bool takesCompressed = false;
};

}
