/*
 * Logs the player in to the social network and turns the answers to graph requests into a profile.
 * Init starts the SDK if need be; a player who is already logged in goes straight to
 * RequestPlayerProfile, while others pass through the login and OnLogin first. The first login
 * ends in Complete or Fail, and each of them uses up both callbacks. The one instance is created
 * and deleted under a mutex.
 */
#include "monetization/platform/social/SocialNetworkProvider.h"

#include "engine/core/CompletionSource.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "monetization/platform/social/DictionaryUtility.h"
#include "sdk/Installed.h"

#include <mutex>
#include <utility>

namespace Corvana::Social
{

using namespace Engine;
using Utils::DictionaryUtility;

namespace
{

constexpr const char* LOG_PREFIX = "[SocialNetworkProvider] ";

Sdk::ISocialNetwork& Network()
{
    return Sdk::Get<Sdk::ISocialNetwork>();
}

void Log(const std::string& text)
{
    Console::Info(LOG_PREFIX + text);
}

/// The answer to a graph request, or nothing when it failed.
Task<std::optional<Json>> GraphGet(std::string query, Sdk::ISocialNetwork::FormFields fields)
{
    // The lambda holds a copy of the completion source, so the answer can arrive after this
    // coroutine has suspended. The query and the fields are taken by value for the same reason.
    const CompletionSource<std::optional<Sdk::GraphResult>> response;
    Network().GraphGet(query, fields, [response](auto result) { response.TrySetResult(std::move(result)); });
    const auto result = co_await response.Wait();
    // An answer that is not valid JSON becomes a JSON null, not a failure; ParseProfile then finds
    // no id in it and gives no profile.
    if (result && result->Error.empty())
        co_return ParseJson(result->RawResult).value_or(Json());
    Console::Error(LOG_PREFIX + Format("The request {0} failed: {1}", query, result ? result->Error : "no response"));
    co_return std::nullopt;
}

/// A member's picture data; always an object.
Json PictureOf(const Json& member)
{
    // Checked step by step because ParseProfile calls value() on the result, which throws on
    // anything but an object.
    const Json::json_pointer place("/picture/data");
    return member.contains(place) && member[place].is_object() ? member[place] : Json::object();
}

std::mutex instanceMutex;
SocialNetworkProvider* theInstance = nullptr;

}

SocialNetworkProvider* SocialNetworkProvider::GetInstance(bool create)
{
    const std::scoped_lock lock(instanceMutex);
    if (!theInstance && create)
        theInstance = new SocialNetworkProvider();
    return theInstance;
}

void SocialNetworkProvider::DeleteInstance()
{
    // The destructor runs while the lock is held, so nothing that it sets off may call
    // GetInstance: the mutex is not recursive.
    const std::scoped_lock lock(instanceMutex);
    delete std::exchange(theInstance, nullptr);
}

bool SocialNetworkProvider::InstanceInitialized()
{
    // Asks without creating, so that a mere question does not bring the provider to life.
    const SocialNetworkProvider* instance = GetInstance(false);
    return instance && instance->Initialized();
}

void SocialNetworkProvider::Init(Callback callback, Callback failCallback)
{
    _callback = std::move(callback);
    _failCallback = std::move(failCallback);
    if (Network().IsInitialized())
        OnSdkInitialized();
    else
        Network().Initialize([this] { OnSdkInitialized(); });
}

std::string SocialNetworkProvider::GetPlayerUserID() const
{
    // The profile's id comes first; until the profile is read, the id in the access token stands
    // in for it.
    if (_playerProfile)
        return _playerProfile->Id();
    const auto token = Network().CurrentAccessToken();
    return token ? token->UserId : "";
}

void SocialNetworkProvider::OnSdkInitialized()
{
    Log(Format("The SDK is initialized. Logged in: {0}", Network().IsLoggedIn()));
    if (Network().IsLoggedIn())
        return _scope.Run(RequestPlayerProfile());
    Network().LogInWithReadPermissions({std::begin(SUPPORTED_READ_PERMISSIONS), std::end(SUPPORTED_READ_PERMISSIONS)},
                                       [this](const Sdk::LoginResult& result) { OnLogin(result); });
}

void SocialNetworkProvider::OnLogin(const Sdk::LoginResult& result)
{
    Log(Format("Logged in: {0}", Network().IsLoggedIn()));
    // An error counts as a failure even if the SDK says that the player is logged in. Without an
    // error text, not being logged in is taken for a cancelled login.
    if (!Network().IsLoggedIn() || !result.Error.empty())
        return Fail(result.Error.empty() ? "the login was cancelled" : result.Error);

    _authToken = result.Token ? std::optional(result.Token->Text) : std::nullopt;
    // A profile from an earlier login is kept; only the token and the link are renewed here.
    if (!_playerProfile)
    {
        if (_authToken.value_or("").empty())
            return Fail("the access token is missing");
        Log("Requesting user information");
        _scope.Run(RequestPlayerProfile());
    }
    Network().GetAppLink([this](const std::string& link) { OnAppLink(link); });
}

void SocialNetworkProvider::OnAppLink(const std::string& link)
{
    if (!link.empty())
        _appLink = link.starts_with('?') ? link : link.substr(0, link.find('?'));
}

Task<> SocialNetworkProvider::RequestPlayerProfile()
{
    const auto member = co_await GraphGet("me", {{"fields", "id,first_name,last_name,picture"}});
    const Profile profile = member ? ParseProfile(*member) : nullptr;
    // A profile without an id fails the login as one that could not be read does: completed without a profile, the
    // login would report success with no profile for the game to show or store.
    if (!profile)
        co_return Fail("the profile could not be read");

    // The larger photo is optional: if this request fails or brings no address, the login goes on
    // without it.
    if (const auto avatar = co_await GraphGet("/me?fields=picture.width(128).height(128)", {}))
        if (const auto url = DictionaryUtility::TryGetString(PictureOf(*avatar), "url"); url && !url->empty())
            profile->PhotoMediumURL = url;

    AddProfileToCache(profile);
    Log("Profile: " + profile->ToJSONString(true));
    // Must be set before Complete, whose callback and listeners may ask for the profile. The
    // exchange lets only the first success through, so a later refresh raises no events.
    _playerProfile = profile;
    if (!std::exchange(_initialized, true))
        Complete();
}

SocialProvider::Profile SocialNetworkProvider::ParseProfile(const Json& member) const
{
    // "uid" wins over "id", which is read only when "uid" is absent or not a text.
    auto id = DictionaryUtility::TryGetString(member, "uid");
    if (!id)
        id = DictionaryUtility::TryGetString(member, "id");
    if (!id || id->empty())
    {
        Console::Error(LOG_PREFIX + std::string("The profile has no id"));
        return nullptr;
    }

    const auto profile = std::make_shared<SocialNetworkUserProfile>(*id, NetworkType());
    profile->FirstName = DictionaryUtility::TryGetString(member, "first_name");
    profile->LastName = DictionaryUtility::TryGetString(member, "last_name");
    const Json picture = PictureOf(member);
    profile->PhotoSmallURL = DictionaryUtility::TryGetString(picture, "url");
    // True only for a JSON true; a missing or differently typed value compares unequal and gives
    // false.
    profile->Silhouette = picture.value("is_silhouette", Json()) == true;
    return profile;
}

void SocialNetworkProvider::Complete()
{
    Log("Initialization complete");
    _failCallback = nullptr;
    // The callback is taken out of the field before it runs, so it runs once, and an Init called
    // from inside it can store new callbacks without having them cleared here.
    if (const Callback callback = std::exchange(_callback, nullptr))
        callback();
    InitializationComplete.Raise();
    InstanceInitializationComplete.Raise();
}

void SocialNetworkProvider::Fail(const std::string& reason)
{
    Log("Initialization failed: " + reason);
    _callback = nullptr;
    if (const Callback callback = std::exchange(_failCallback, nullptr))
        callback();
    InitializationFailed.Raise();
}

}
