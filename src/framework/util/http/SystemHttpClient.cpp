/*
 * Builds GET and JSON POST requests, which all go through `Send`. It adds the default headers,
 * awaits the engine's answer and wraps it. The setters change those headers for later sends only,
 * as each request gets its own copy.
 */
#include "framework/util/http/SystemHttpClient.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/net/Http.h"
#include "framework/util/http/SystemHttpClientResponse.h"

#include <fmt/format.h>

namespace Corvana::Framework
{

using Engine::Task;

void SystemHttpClient::Reset()
{
    _defaultHeaders.clear();
}

void SystemHttpClient::SetAuthToken(const std::string& token)
{
    // An empty token stays empty, without the "Bearer " prefix, so that the header is removed.
    SetDefaultHeader("Authorization", token.empty() ? "" : "Bearer " + token);
}

void SystemHttpClient::SetPersistentClientId(const std::string& id)
{
    SetDefaultHeader("DeviceID", id);
}

Task<IHttpClient::Response> SystemHttpClient::Get(std::string uri)
{
    return Send({.Url = std::move(uri)});
}

Task<IHttpClient::Response> SystemHttpClient::Get(std::string uri, Engine::Seconds timeout)
{
    return Send({.Url = std::move(uri), .Timeout = timeout});
}

Task<IHttpClient::Response> SystemHttpClient::PostJson(std::string uri, std::string content)
{
    return Send({.Url = std::move(uri),
                 .Headers = {{"Content-Type", "application/json; charset=utf-8"}},
                 .Body = std::move(content)});
}

void SystemHttpClient::Dispose()
{
    // A stop source cannot be rearmed, so requests sent after this carry a token that is already
    // stopped.
    _disposal.request_stop();
}

void SystemHttpClient::SetDefaultHeader(const std::string& name, const std::string& value)
{
    // Erasing first means that an empty or refused value leaves no older one behind. It is also
    // needed because `emplace` does not overwrite.
    _defaultHeaders.erase(name);
    // The warning names the header but leaves out its value, which may be a token.
    if (!Engine::IsValidHeaderText(value))
        Engine::Console::Warning(fmt::format("[SystemHttpClient] {} is not sent: it holds a control character", name));
    else if (!value.empty())
        _defaultHeaders.emplace(name, value);
}

// The client may be gone by the time the wait ends.
Task<IHttpClient::Response> SystemHttpClient::Send(Engine::HttpRequest request)
{
    // Members are read only up to the start of the wait: the headers here and the stop token in
    // the call. What follows the wait must use locals alone.
    request.Headers.insert(request.Headers.end(), _defaultHeaders.begin(), _defaultHeaders.end());
    try
    {
        auto response = co_await Engine::Http::Send(std::move(request), _disposal.get_token());
        co_return std::make_unique<SystemHttpClientResponse>(std::move(response));
    }
    catch (const Engine::HttpError& error)
    {
        // A timeout is turned into the cancellation type that callers expect; `throw;` passes
        // other errors on unchanged.
        if (error.Why() == Engine::HttpError::Reason::Timeout)
            throw Engine::OperationCanceledException(error.what());
        throw;
    }
}

}
