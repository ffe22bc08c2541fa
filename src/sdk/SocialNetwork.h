#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Sdk
{

struct AccessToken
{
    /// A secret: never log it.
    std::string Text;
    std::string UserId;
};

struct LoginResult
{
    /// Empty on success, and when the player cancelled.
    std::string Error;
    std::optional<AccessToken> Token;
};

struct GraphResult
{
    /// Empty on success.
    std::string Error;
    /// JSON text.
    std::string RawResult;
};

/// The social network's login and graph interface. Its callbacks arrive on the main loop.
class ISocialNetwork
{
public:
    static constexpr const char* NAME = "the social network";

    using FormFields = std::map<std::string, std::string>;
    /// Receives nothing when there was no response.
    using GraphCallback = std::function<void(std::optional<GraphResult>)>;

    virtual ~ISocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(LoginResult)> done) = 0;
    virtual void LogOut() = 0;

    virtual void GraphGet(const std::string& query, const FormFields& fields, GraphCallback done) = 0;

    /// The address that the application was opened with, or an empty text.
    virtual void GetAppLink(std::function<void(std::string)> done) = 0;
};

}
