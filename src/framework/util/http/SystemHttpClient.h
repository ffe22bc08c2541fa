/*
 * Declares an HTTP client that carries two pieces of state across its requests: a map of default
 * headers and a stop source for disposal. The destructor goes through Dispose, so destroying a
 * client cancels what it still has under way. The factory builds a new client per call, so headers
 * set on one never reach another.
 */
#pragma once

#include "engine/net/HttpMessages.h"
#include "framework/util/http/IHttpClient.h"

#include <map>
#include <stop_token>

namespace Corvana::Framework
{

/// The HTTP client over the engine's web requests. A request may take 100 seconds unless it says otherwise.
class SystemHttpClient final : public IHttpClient
{
public:
    SystemHttpClient() = default;
    // A copied stop source shares its stop state, so disposing a copy would also cancel the
    // original's requests.
    SystemHttpClient(const SystemHttpClient&) = delete;
    SystemHttpClient& operator=(const SystemHttpClient&) = delete;
    ~SystemHttpClient() override { Dispose(); }

    std::string ImplementationName() const override { return "SystemHttpClient"; }

    void Reset() override;
    void SetAuthToken(const std::string& token) override;
    void SetPersistentClientId(const std::string& id) override;

    Engine::Task<Response> Get(std::string uri) override;
    Engine::Task<Response> Get(std::string uri, Engine::Seconds timeout) override;
    Engine::Task<Response> PostJson(std::string uri, std::string content) override;

    /// Cancels the requests under way, and all later ones.
    void Dispose();

private:
    void SetDefaultHeader(const std::string& name, const std::string& value);
    Engine::Task<Response> Send(Engine::HttpRequest request);

    // One value per name; names compare case-sensitively, so "Accept" and "accept" would be two
    // entries.
    std::map<std::string, std::string> _defaultHeaders;
    // A stop, once requested, cannot be withdrawn.
    std::stop_source _disposal;
};

class DefaultHttpClientFactory final : public IHttpClientFactory
{
public:
    std::unique_ptr<IHttpClient> CreateHttpClient() override { return std::make_unique<SystemHttpClient>(); }
};

}
