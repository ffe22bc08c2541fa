/*
 * Simulates a social network with one member whose id and login state live in a state file.
 * Initialize, login and graph requests are answered in later frames through their scripts. A login
 * request opens the screen and waits there until LogIn or Cancel ends it through EndLogin, which
 * calls whoever is waiting.
 */
#include "sdk/local/SocialNetwork.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <utility>

namespace Sdk::Local
{

using Engine::Json;

SocialNetwork::SocialNetwork(StateFile file) : TokenText(Engine::Random::Incidental().Guid()), _file(std::move(file))
{
    Json state = _file.Load();
    // A missing key reads as null, so a new id is made: a 1 and fifteen digits padded with zeros.
    // The random number 42 gives 1000000000000042.
    UserId = state["user"].is_string()
                 ? state["user"].get<std::string>()
                 : fmt::format("1{:015}", Engine::Random::Incidental().Next() % 1'000'000'000'000'000);
    // Comparing with true makes a missing or non-boolean value count as logged out.
    _loggedIn = state["loggedIn"] == true;
}

void SocialNetwork::Initialize(std::function<void()> done)
{
    Answer(Starting, [this, done = std::move(done)](bool started) {
        // A later failed start does not undo an earlier success. The callback runs on success
        // alone.
        _initialized |= started;
        if (started && done)
            done();
    });
}

std::optional<AccessToken> SocialNetwork::CurrentAccessToken() const
{
    return IsLoggedIn() ? std::optional(AccessToken{TokenText, UserId}) : std::nullopt;
}

void SocialNetwork::LogInWithReadPermissions(std::vector<std::string>, std::function<void(LoginResult)> done)
{
    Answer(LoggingIn, [this, done = std::move(done)](bool reached) {
        if (!reached)
            return done({"The network could not be reached.", std::nullopt});
        // A second request joins the dialog that is already up.
        _loginDone = [earlier = std::move(_loginDone), done](const LoginResult& result) {
            if (earlier)
                earlier(result);
            done(result);
        };
        Screen.Open();
    });
}

void SocialNetwork::GraphGet(const std::string& query, const FormFields&, GraphCallback done)
{
    // Any query other than "me" is answered as a picture request and uses that script.
    const bool wantsProfile = query == "me";
    Answer(wantsProfile ? ReadingProfile : ReadingPicture, [this, wantsProfile, done = std::move(done)](bool reached) {
        // The login is checked when the answer comes, so a logout during the delay makes the
        // request fail.
        if (!reached || !IsLoggedIn())
            return done(GraphResult{reached ? "Not logged in." : "The network could not be reached.", {}});
        if (!wantsProfile)
            return done(GraphResult{{}, Engine::ToJsonText({{"picture", Picture(128)}, {"id", UserId}})});
        const Json profile{
            {"id", UserId}, {"first_name", FIRST_NAME}, {"last_name", LAST_NAME}, {"picture", Picture(50)}};
        // A set ProfileText is returned exactly as it is, even if it is not valid JSON.
        done(GraphResult{{}, ProfileText.value_or(Engine::ToJsonText(profile))});
    });
}

void SocialNetwork::GetAppLink(std::function<void(std::string)> done)
{
    // AppLink is read when the action runs, so a change made before then is still seen.
    Later([this, done = std::move(done)] { done(AppLink); });
}

void SocialNetwork::LogIn()
{
    if (!Screen.IsOpen())
        return;
    // Must come before EndLogin's argument is built, since CurrentAccessToken gives no token while
    // logged out.
    SetLoggedIn(true);
    EndLogin({{}, CurrentAccessToken()});
}

void SocialNetwork::SetLoggedIn(bool loggedIn)
{
    _loggedIn = loggedIn;
    _file.Save({{"user", UserId}, {"loggedIn", loggedIn}});
}

void SocialNetwork::EndLogin(LoginResult result)
{
    Screen.Close();
    // The callback is taken out before it runs, so a new login that it starts is not lost and the
    // old one cannot be answered twice.
    if (const auto done = std::exchange(_loginDone, nullptr))
        done(std::move(result));
}

Json SocialNetwork::Picture(int size) const
{
    // The .invalid domain is reserved and never resolves, so no real picture is fetched. The size
    // appears just in the file name.
    const auto url = fmt::format("https://social.invalid/pictures/{}-{}.png", UserId, size);
    return {{"data", {{"url", url}, {"is_silhouette", false}}}};
}

}
