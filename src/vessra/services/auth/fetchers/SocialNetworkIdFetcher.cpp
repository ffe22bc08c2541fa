#include "vessra/services/auth/fetchers/SocialNetworkIdFetcher.h"

#include "engine/core/Waits.h"
#include "monetization/platform/social/SocialNetworkProvider.h"
#include "sdk/Installed.h"
#include "sdk/SocialNetwork.h"

#include <utility>

namespace Corvana::Vessra
{

using Social::SocialNetworkProvider;

void SocialNetworkIdFetcher::Fetch(bool waitInitialization, Callback callback)
{
    const auto* network = Sdk::Find<Sdk::ISocialNetwork>();
    if (Value().empty() && network && network->IsLoggedIn())
        SetValue(GetSocialNetworkUserId());

    if (waitInitialization && Value().empty())
        _scope.Run(WaitForId(std::move(callback)));
    else
        Answer(callback);
}

void SocialNetworkIdFetcher::SetValue(std::string value)
{
    AuthIdFetcher::SetValue(CheckValueValid(value) ? std::move(value) : "");
}

std::string SocialNetworkIdFetcher::GetSocialNetworkUserId()
{
    if (!SocialNetworkProvider::InstanceInitialized())
        return {};
    if (std::string id = SocialNetworkProvider::Instance().GetPlayerUserID(); CheckValueValid(id))
        return id;

    const auto* network = Sdk::Find<Sdk::ISocialNetwork>();
    const auto token = network ? network->CurrentAccessToken() : std::nullopt;
    return token && CheckValueValid(token->UserId) ? token->UserId : "";
}

Engine::Task<> SocialNetworkIdFetcher::WaitForId(Callback callback)
{
    while (GetSocialNetworkUserId().empty())
        co_await Engine::DelayReal(POLL_INTERVAL);
    SetValue(GetSocialNetworkUserId());
    Answer(callback);
}

}
