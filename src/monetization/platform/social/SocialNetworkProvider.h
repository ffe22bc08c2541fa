#pragma once

#include "engine/core/Scope.h"
#include "monetization/platform/social/SocialProvider.h"
#include "sdk/SocialNetwork.h"

#include <optional>
#include <string>

namespace Corvana::Social
{

/// The login to the installed social network; one for the process. The first `Init` that succeeds calls its callback
/// and raises the completion events; a later one only refreshes the token and the profile. Any `Init` can fail.
class SocialNetworkProvider final : public SocialProvider
{
public:
    /// Stored profiles carry it, so it must never change.
    static constexpr const char* NETWORK_TYPE = "SN";
    static constexpr const char* SUPPORTED_READ_PERMISSIONS[] = {"gaming_profile"};

    /// Null when there is none and `create` is false. Any thread may ask.
    static SocialNetworkProvider* GetInstance(bool create);
    static SocialNetworkProvider& Instance() { return *GetInstance(true); }
    static bool InstanceInitialized();
    /// Deletes the instance, so that the next `Instance` makes a new one, as at the start of the process. Main thread,
    /// while nobody holds it.
    static void DeleteInstance();

    static inline Engine::Event<> InstanceInitializationComplete;

    void Init(Callback callback, Callback failCallback) override;
    std::string GetPlayerUserID() const override;

    bool IsTrackingLimited() const { return false; }
    /// The token of the last login that the player went through in this run. A secret: never log it.
    const std::optional<std::string>& AuthToken() const { return _authToken; }
    /// The address that the application was opened with, without its query.
    const std::string& AppLink() const { return _appLink; }

private:
    SocialNetworkProvider() : SocialProvider(NETWORK_TYPE) {}

    void OnSdkInitialized();
    void OnLogin(const Sdk::LoginResult& result);
    void OnAppLink(const std::string& link);
    Engine::Task<> RequestPlayerProfile();
    Profile ParseProfile(const Engine::Json& member) const;
    void Complete();
    void Fail(const std::string& reason);

    std::optional<std::string> _authToken;
    std::string _appLink;
    Callback _callback;
    Callback _failCallback;
    Engine::Scope _scope;
};

}
