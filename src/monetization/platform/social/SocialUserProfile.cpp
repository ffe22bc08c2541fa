/*
 * Writes a member's profile as JSON, in a short form for identity, names and photos or a full form
 * with the remaining fields. The derived class starts from the base form and takes the photos out
 * of the short one.
 */
#include "monetization/platform/social/SocialUserProfile.h"

namespace Corvana::Social
{

using Engine::Json;

namespace
{

Json TextOrNull(const std::optional<std::string>& text)
{
    // Keeps the key in the object even when the text is absent, so readers find the same keys for
    // each member.
    return text ? Json(*text) : Json();
}

}

SocialUserProfile::SocialUserProfile(std::string id, std::string networkType)
    : mID(std::move(id)), mSocialNetworkType(std::move(networkType))
{
}

Json SocialUserProfile::ToObject(bool full) const
{
    Json object{{"id", mID},
                {"networktype", mSocialNetworkType},
                {"first_name", TextOrNull(FirstName)},
                {"last_name", TextOrNull(LastName)},
                {"photo_small", TextOrNull(PhotoSmallURL)},
                {"photo_medium", TextOrNull(PhotoMediumURL)}};
    if (full)
    {
        object["link"] = TextOrNull(Link);
        object["gender"] = Gender;
        object["online"] = Online;
        object["silhouette"] = Silhouette;
        object["invitable"] = Invitable;
    }
    return object;
}

Json SocialNetworkUserProfile::ToObject(bool full) const
{
    Json object = SocialUserProfile::ToObject(full);
    // The full form keeps both photo addresses.
    if (!full)
    {
        object.erase("photo_small");
        object.erase("photo_medium");
    }
    return object;
}

}
