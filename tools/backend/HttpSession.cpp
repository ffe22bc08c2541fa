#include "backend/HttpSession.h"

#include "engine/core/Text.h"

namespace Backend
{

std::string HttpSession::TakeAnswer()
{
    _answeredAt = std::chrono::steady_clock::now();
    const auto envelopes = std::exchange(_waiting, {});
    if (envelopes.size() == 1)
        return envelopes.front();
    return R"({"t":"server.responses","data":{"list":[)" + Engine::Join(envelopes, ",") + "]}}";
}

bool HttpSession::IsClosed() const
{
    constexpr std::chrono::seconds LIFETIME{301};
    return _closed || std::chrono::steady_clock::now() - _answeredAt > LIFETIME;
}

}
