#pragma once

#include "engine/core/OrderedMap.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Corvana::Framework
{

/// The tokens of events that this game does not send. They are fixed when the tracker is made.
struct OptionalAttributionTokens
{
    std::string FullscreenAdRevenueToken;
    std::string FullscreenAdRevenueCustomToken;
    std::string ABTestToken;
    std::string FirstTapToken;
};

/// Which event token stands for which milestone. A token is known, and so can be sent, while it is in a settable slot
/// or a table, or registered by name. An empty token means that the milestone is not reported.
class AttributionTokens
{
public:
    using Table = Engine::OrderedMap<int, std::string>;

    explicit AttributionTokens(OptionalAttributionTokens optional) : _optional(std::move(optional)) {}

    const std::string& PurchaseToken() const { return _purchase; }
    const std::string& AdLoadedToken() const { return _adLoaded; }
    const std::string& TestsActivationToken() const { return _testsActivation; }
    const std::string& LevelStartToken() const { return _levelStart; }
    const std::string& LevelFinishToken() const { return _levelFinish; }

    void SetPurchaseToken(const std::string& token) { Assign(_purchase, "PurchaseToken", token); }
    void SetAdLoadedToken(const std::string& token) { Assign(_adLoaded, "AdLoadedToken", token); }
    void SetTestsActivationToken(const std::string& token) { Assign(_testsActivation, "TestsActivationToken", token); }
    void SetLevelStartToken(const std::string& token) { Assign(_levelStart, "LevelStartToken", token); }
    void SetLevelFinishToken(const std::string& token) { Assign(_levelFinish, "LevelFinishToken", token); }

    const std::string& FullscreenAdRevenueToken() const { return _optional.FullscreenAdRevenueToken; }
    const std::string& FullscreenAdRevenueCustomToken() const { return _optional.FullscreenAdRevenueCustomToken; }
    const std::string& ABTestToken() const { return _optional.ABTestToken; }
    const std::string& FirstTapToken() const { return _optional.FirstTapToken; }

    /// By level number.
    Table& LevelsStartedCountTokens() { return _levelsStarted; }
    /// By the number of rewarded ads ever shown.
    Table& RewardedAdsCountTokens() { return _rewardedAds; }
    /// By seconds since the first tap of the UTC day.
    Table& DailyUserLifeTimeTokens() { return _dailyLifeTime; }

    void RegisterToken(const std::string& name, const std::string& token);
    void RemoveToken(const std::string& oldToken);

    /// What the log calls the token; nothing for one that is not known.
    std::optional<std::string> TokenName(const std::string& token) const;

private:
    void Assign(std::string& slot, const std::string& name, const std::string& token);

    std::string _purchase;
    std::string _adLoaded;
    std::string _testsActivation;
    std::string _levelStart;
    std::string _levelFinish;
    OptionalAttributionTokens _optional;
    Table _levelsStarted;
    Table _rewardedAds;
    Table _dailyLifeTime;
    std::map<std::string, std::string> _registeredTokens;
};

}
