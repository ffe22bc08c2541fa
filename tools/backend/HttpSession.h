#pragma once

#include "backend/Session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Backend
{

/// A client that talks over HTTPS and is known by its bearer token. What it is sent waits for its next request.
class HttpSession : public Session
{
public:
    /// It lapses when no answer has renewed it for a while on `unixSeconds`, the backend's clock, which is also the
    /// one on which the client gives it up.
    explicit HttpSession(std::function<std::int64_t()> unixSeconds)
        : _unixSeconds(std::move(unixSeconds)), _answeredAt(_unixSeconds())
    {
    }

    /// The body of an answer: the one waiting envelope, or a group of however many there are. It renews the session.
    std::string TakeAnswer();

    void Send(const Json& envelope) override { _waiting.push_back(Engine::ToJsonText(envelope)); }
    void SendRaw(Engine::ByteView bytes) override { _waiting.emplace_back(Engine::AsText(bytes)); }
    void Close() override { _closed = true; }
    bool IsClosed() const override;

private:
    std::function<std::int64_t()> _unixSeconds;
    std::vector<std::string> _waiting;
    std::int64_t _answeredAt;
    bool _closed = false;
};

}
