/*
 * Hands a polling client its queued envelopes as one HTTP body and decides when the session has
 * lapsed, counting from the last answer.
 */
#include "backend/HttpSession.h"

#include "engine/core/Text.h"

namespace Backend
{

std::string HttpSession::TakeAnswer()
{
    _answeredAt = _unixSeconds();
    // The exchange empties the queue, so no envelope is delivered twice.
    const auto envelopes = std::exchange(_waiting, {});
    if (envelopes.size() == 1)
        return envelopes.front();
    return R"({"t":"server.responses","data":{"list":[)" + Engine::Join(envelopes, ",") + "]}}";
}

bool HttpSession::IsClosed() const
{
    constexpr std::int64_t LIFETIME_SECONDS = 301;
    return _closed || _unixSeconds() - _answeredAt > LIFETIME_SECONDS;
}

}
