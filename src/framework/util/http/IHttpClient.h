#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvana::Framework
{

/// A server's whole answer, whatever its status.
class IHttpClientResponse
{
public:
    virtual ~IHttpClientResponse() = default;

    virtual int ResponseCode() const = 0;
    virtual bool IsSuccess() const = 0;
    /// Such as "404 NotFound"; nothing on success.
    virtual std::optional<std::string> Error() const = 0;
    virtual Engine::Task<std::string> GetStringContentAsync() const = 0;
    virtual Engine::Task<Engine::Bytes> GetBinaryContentAsync() const = 0;
};

/// Sends requests under a set of default headers, any number at a time. Main thread only.
///
/// A request that gets no answer throws: `OperationCanceledException` when its time ran out or the client was
/// destroyed, `Engine::HttpError` otherwise. Destroying a request's task aborts it.
class IHttpClient
{
public:
    using Response = std::unique_ptr<IHttpClientResponse>;

    virtual ~IHttpClient() = default;

    /// The class name, for diagnostics.
    virtual std::string ImplementationName() const = 0;

    /// Removes both default headers.
    virtual void Reset() = 0;
    /// An empty text removes the header.
    virtual void SetAuthToken(const std::string& token) = 0;
    virtual void SetPersistentClientId(const std::string& id) = 0;

    virtual Engine::Task<Response> Get(std::string uri) = 0;
    virtual Engine::Task<Response> Get(std::string uri, Engine::Seconds timeout) = 0;
    virtual Engine::Task<Response> PostJson(std::string uri, std::string content) = 0;
};

class IHttpClientFactory
{
public:
    virtual ~IHttpClientFactory() = default;

    virtual std::unique_ptr<IHttpClient> CreateHttpClient() = 0;
};

}
