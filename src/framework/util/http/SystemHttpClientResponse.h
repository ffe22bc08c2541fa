/*
 * Wraps an engine response that it takes by value and keeps, and answers status, error and body
 * from that one member.
 */
#pragma once

#include "engine/net/HttpMessages.h"
#include "framework/util/http/IHttpClient.h"

namespace Corvana::Framework
{

/// A response that lies whole in memory, so reading its body never waits.
class SystemHttpClientResponse final : public IHttpClientResponse
{
public:
    explicit SystemHttpClientResponse(Engine::HttpResponse response) : _response(std::move(response)) {}

    int ResponseCode() const override { return _response.Status; }
    bool IsSuccess() const override { return _response.IsSuccess(); }
    std::optional<std::string> Error() const override;
    // A member coroutine works on this object, so the response must live until the task has
    // finished.
    Engine::Task<std::string> GetStringContentAsync() const override;
    Engine::Task<Engine::Bytes> GetBinaryContentAsync() const override;

private:
    Engine::HttpResponse _response;
};

}
