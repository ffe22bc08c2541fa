#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <utility>

namespace Corvana::Social
{

/// A member of a social network. Two profiles are equal when they are of the same member.
class SocialUserProfile
{
public:
    SocialUserProfile(std::string id, std::string networkType);
    virtual ~SocialUserProfile() = default;

    const std::string& Id() const { return mID; }
    void SetId(std::string id) { mID = std::move(id); }
    const std::string& NetworkType() const { return mSocialNetworkType; }
    std::string CombinedUserID() const { return mSocialNetworkType + mID; }

    /// An absent text is a JSON null.
    virtual Engine::Json ToObject(bool full) const;
    std::string ToJSONString(bool full) const { return Engine::ToJsonText(ToObject(full)); }

    bool operator==(const SocialUserProfile& other) const { return CombinedUserID() == other.CombinedUserID(); }

    std::optional<std::string> FirstName;
    std::optional<std::string> LastName;
    std::optional<std::string> PhotoSmallURL;
    std::optional<std::string> PhotoMediumURL;
    std::optional<std::string> Link;
    int Gender = 0;
    bool Online = false;
    bool Silhouette = false;
    bool Invitable = false;

private:
    std::string mID;
    std::string mSocialNetworkType;
};

/// Its short form leaves out the photos.
class SocialNetworkUserProfile final : public SocialUserProfile
{
public:
    using SocialUserProfile::SocialUserProfile;

    Engine::Json ToObject(bool full) const override;
};

}
