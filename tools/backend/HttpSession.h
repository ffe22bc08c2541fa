#pragma once

#include "backend/Session.h"

#include <chrono>
#include <string>
#include <vector>

namespace Backend
{

/// A client that talks over HTTPS and is known by its bearer token. What it is sent waits for its next request.
class HttpSession : public Session
{
public:
    /// The body of an answer: the one waiting envelope, or a group of however many there are. It renews the session.
    std::string TakeAnswer();

    void Send(const Json& envelope) override { _waiting.push_back(Engine::ToJsonText(envelope)); }
    void SendRaw(Engine::ByteView bytes) override { _waiting.emplace_back(Engine::AsText(bytes)); }
    void Close() override { _closed = true; }
    bool IsClosed() const override;

private:
    std::vector<std::string> _waiting;
    std::chrono::steady_clock::time_point _answeredAt = std::chrono::steady_clock::now();
    bool _closed = false;
};

}
