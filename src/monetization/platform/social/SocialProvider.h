#pragma once

#include "engine/core/Event.h"
#include "monetization/platform/social/SocialUserProfile.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Corvana::Social
{

/// The player's login to some social network.
class SocialProvider
{
public:
    using Callback = std::function<void()>;
    using Profile = std::shared_ptr<SocialUserProfile>;

    virtual ~SocialProvider() = default;

    /// Logs in and reads the profile. Either callback may be empty.
    virtual void Init(Callback callback, Callback failCallback) = 0;
    /// Empty while there is none.
    virtual std::string GetPlayerUserID() const { return _playerProfile ? _playerProfile->Id() : ""; }

    bool Initialized() const { return _initialized; }
    const std::string& NetworkType() const { return _networkType; }
    /// Null until the provider is initialised.
    const Profile& PlayerProfile() const { return _playerProfile; }

    /// Profiles are kept by combined id, for all providers together. One without an id or a first name is not.
    static void AddProfileToCache(const Profile& profile);
    static Profile FindCachedProfile(const std::string& combinedId);
    /// Forgets every profile, as at the start of the process.
    static void ClearProfileCache() { _profileCache.clear(); }

    Engine::Event<> InitializationComplete;
    Engine::Event<> InitializationFailed;

protected:
    explicit SocialProvider(std::string networkType) : _networkType(std::move(networkType)) {}

    bool _initialized = false;
    Profile _playerProfile;

private:
    static inline std::map<std::string, Profile> _profileCache;

    std::string _networkType;
};

}
