/*
 * Declares a simulated social network in which game code asks and a test or a drawn screen acts
 * for the player. Public fields and scripts set what the answers contain and whether they succeed,
 * while the login state is kept in a file.
 */
#pragma once

#include "sdk/SocialNetwork.h"
#include "sdk/local/Sheet.h"
#include "sdk/local/StandIn.h"
#include "sdk/local/StateFile.h"

#include <optional>
#include <string>

namespace Sdk::Local
{

/// A social network with one made-up member for each installation. A login lasts until `LogOut`.
class SocialNetwork final : public ISocialNetwork, public StandIn
{
public:
    static constexpr const char* FIRST_NAME = "Robin";
    static constexpr const char* LAST_NAME = "Gardener";

    explicit SocialNetwork(StateFile file = StateFile());

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> done) override;
    // A login restored from the file does not show until Initialize has succeeded.
    bool IsLoggedIn() const override { return _initialized && _loggedIn; }
    std::optional<AccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(LoginResult)> done) override;
    // Saves the logged-out state but keeps the user id, so the next login is the same member.
    void LogOut() override { SetLoggedIn(false); }
    void GraphGet(const std::string& query, const FormFields& fields, GraphCallback done) override;
    void GetAppLink(std::function<void(std::string)> done) override;

    // What the player can do.
    void LogIn();
    // Ends the login with a default result and leaves the stored login state as it was.
    void Cancel() { EndLogin({}); }

    // An overlay, so the game keeps running while the login dialog is up.
    Sheet Screen{Sheet::Kind::Overlay};
    std::string UserId;
    // Made anew for each object and not saved, unlike the user id.
    std::string TokenText;
    std::string AppLink;
    /// When set, the answer to a profile request.
    std::optional<std::string> ProfileText;
    Script Starting{.Delay = std::chrono::milliseconds(100)};
    Script LoggingIn;
    Script ReadingProfile{.Delay = std::chrono::milliseconds(100)};
    Script ReadingPicture{.Delay = std::chrono::milliseconds(100)};

private:
    void SetLoggedIn(bool loggedIn);
    void EndLogin(LoginResult result);
    Engine::Json Picture(int size) const;

    StateFile _file;
    bool _initialized = false;
    bool _loggedIn = false;
    // Empty unless a login waits for the player; it may hold several chained callbacks.
    std::function<void(LoginResult)> _loginDone;
};

}
