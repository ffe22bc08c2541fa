#pragma once

#include "vessra/services/auth/fetchers/AuthIdFetcher.h"

#include <string>
#include <string_view>

namespace Corvana::Vessra
{

/// The player's id on the social network. A waiting fetch ends only when the player has logged in there.
class SocialNetworkIdFetcher final : public AuthIdFetcher
{
public:
    void Fetch(bool waitInitialization, Callback callback) override;

    /// A value that is not valid counts as none.
    void SetValue(std::string value) override;

    static bool CheckValueValid(std::string_view value) { return value.size() > 2; }
    /// Empty for none.
    static std::string GetSocialNetworkUserId();

private:
    Engine::Task<> WaitForId(Callback callback);
};

}
