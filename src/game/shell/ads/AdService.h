#pragma once

#include "framework/container/Service.h"
#include "monetization/ads/mediation/MediationAdService.h"

#include <functional>
#include <string>

namespace Corvana::Framework
{
class IContainerLifeCycle;
struct RewardedAdResultEvent;
}

namespace App
{

/// The game's rules for ads: no interstitial or banner before login, in the first rounds or once ads have been bought
/// off, and rewarded videos whose outcome goes back to whoever asked.
class AdService : public Corvana::Framework::Service,
                  public Corvana::Framework::MediationAdService,
                  public Corvana::Framework::IDisposable
{
public:
    using RewardedCallback = std::function<void(bool success)>;

    static constexpr const char* REWARD_COINS_100 = "coins_100";
    static constexpr const char* REWARD_GAME_LEVEL_DOUBLE = "game_level_double";
    static constexpr const char* REWARD_USER_LEVEL_DOUBLE = "user_level_double";
    static constexpr const char* REWARD_DAILY_CHEST = "game_daily_chest";
    static constexpr const char* REWARD_WHEEL_SPIN = "game_wheel_spin";
    static constexpr const char* REWARD_EXTRA_BALLS = "game_extra_balls";
    static constexpr const char* REWARD_MINE_COINS_DOUBLE = "mine_coins_double";
    static constexpr const char* REWARD_HINT_ROUND = "hint";
    static constexpr const char* REWARD_CLOVER = "clover";

    static void Describe(Corvana::Framework::Descriptor<AdService>& type);

    AdService(Corvana::Framework::IAdAnalyticsTracker* analyticsTracker,
              Corvana::Framework::Ads::IConsentService& consentService,
              Corvana::Framework::IContainerLifeCycle& lifeCycle);

    void Dispose() override { mUntilDisposed.Clear(); }

    /// Allows interstitials and the banner, unless the player has bought them off.
    void UpdateAdAllowedState();
    void DisableAds();

    /// With no video ready it calls back at once, tells the player and gives false. Otherwise the result comes much
    /// later: wrap the callback in `Scope::Guard`. Only the latest caller hears it.
    bool ShowRewardedVideo(RewardedCallback callback, const std::string& location);
    /// Whether a rewarded video is ready. If not, it asks for one and tells the player.
    bool RequireRewardedVideo();

    bool CheckInterstitialAvailableByRound() const;
    /// True when an ad is on its way. A refusal by the game's own rules does not call back.
    bool ShowInterstitial(const std::string& location, Corvana::Framework::IInterstitialAd::Callback callback = {});
    void ResetInterstitialTimer();

    void ShowBanner();
    void HideBanner();

    void OnApplicationPause(bool pause) override;

private:
    void InitializeAdService(Corvana::Framework::IContainerLifeCycle& lifeCycle);
    void SetAdsAllowed(bool allowed);
    void OnRewardedAdResult(const Corvana::Framework::RewardedAdResultEvent& event);

    RewardedCallback mRewardedCallback;
    Engine::Scope mUntilDisposed;
};

}
