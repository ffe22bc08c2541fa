/*
 * Turns a finished social login into coins and a stored profile. Resume completes at once if there
 * is already a login or a profile, and otherwise subscribes to the provider's completion event;
 * LogIn starts the provider and hands it a callback to the same handler. That handler pays only
 * while no profile is stored, then stores one.
 */
#include "game/meta/menu/SocialLogin.h"

#include "engine/storage/Preferences.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"
#include "monetization/platform/social/SocialNetworkProvider.h"

using Corvana::Social::SocialNetworkProvider;

namespace App
{

namespace
{

bool HasStoredProfile()
{
    return !UserData::Instance().socialBlob.Value().empty();
}

}

bool SocialLogin::IsOffered()
{
    return AppConfig::GetSocialButtonEnabled() && !HasStoredProfile() && !SocialNetworkProvider::InstanceInitialized();
}

void SocialLogin::Resume()
{
    // A stored profile is enough by itself, so a returning player completes here even before the
    // provider is initialized in this run.
    if (SocialNetworkProvider::InstanceInitialized() || HasStoredProfile())
        OnSocialLoginCompleted();
    else
        SocialNetworkProvider::InstanceInitializationComplete.MoveToEnd(this, &SocialLogin::OnSocialLoginCompleted);
}

void SocialLogin::LogIn()
{
    Services::AnalyticsService()->TrackEvent("Social login start", nullptr);
    // Coming back from the network's own screen is no occasion for an ad.
    if (AppConfig::GetAdOnAppUnpauseConditionEnabled())
        Services::AdService()->Interstitial().SetTriggerOnAppUnpaused(false);
    SocialNetworkProvider::Instance().Init(GetScope().Guard([this] { OnSocialLoginCompleted(); }), nullptr);
}

void SocialLogin::OnSocialLoginCompleted()
{
    // Both Resume's subscription and LogIn's callback lead here. The subscription goes first, so a
    // later raise of the event does not repeat the handler.
    SocialNetworkProvider::InstanceInitializationComplete.Remove(this, &SocialLogin::OnSocialLoginCompleted);

    Engine::Preferences::Together([] {
        // This test must come before the profile is written below; after it the profile would
        // always be found and no coins would be paid.
        if (!HasStoredProfile())
            Currency::Instance()->Add(MainMenuController::SOCIAL_LOGIN_REWARD, "Social Login");
        // Resume may arrive with only a stored profile. There is then no provider profile to read,
        // and the stored one stays as it is.
        if (SocialNetworkProvider::InstanceInitialized())
        {
            const auto& profile = SocialNetworkProvider::Instance().PlayerProfile();
            UserData::Instance().socialBlob.SetValue(profile->ToJSONString(true));
        }
    });

    OnCompleted.Raise();
    Services::AdService()->Interstitial().SetTriggerOnAppUnpaused(true);
    Services::AnalyticsService()->TrackEvent("Social login complete", nullptr);
}

}
