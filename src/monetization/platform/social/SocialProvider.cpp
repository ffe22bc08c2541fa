/*
 * Keeps the profiles of all providers in one map, where a newer profile of the same member
 * replaces the older one.
 */
#include "monetization/platform/social/SocialProvider.h"

namespace Corvana::Social
{

void SocialProvider::AddProfileToCache(const Profile& profile)
{
    // Type "SN" and id "42" give the key "SN42".
    if (profile && !profile->Id().empty() && !profile->FirstName.value_or("").empty())
        _profileCache[profile->CombinedUserID()] = profile;
}

SocialProvider::Profile SocialProvider::FindCachedProfile(const std::string& combinedId)
{
    const auto found = _profileCache.find(combinedId);
    return found == _profileCache.end() ? nullptr : found->second;
}

}
