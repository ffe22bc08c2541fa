/*
 * Keeps a map from token to name in step with the settable slots and looks names up in it and in
 * the tables. AttributionTracker sends an event only when TokenName finds a name.
 */
#include "monetization/analytics/attribution/AttributionTokens.h"

#include "engine/core/Format.h"

#include <utility>

namespace Corvana::Framework
{

void AttributionTokens::RegisterToken(const std::string& name, const std::string& token)
{
    // A token registered twice keeps the later name.
    if (!token.empty())
        _registeredTokens[token] = name;
}

void AttributionTokens::RemoveToken(const std::string& oldToken)
{
    _registeredTokens.erase(oldToken);
}

std::optional<std::string> AttributionTokens::TokenName(const std::string& token) const
{
    if (token.empty())
        return std::nullopt;
    if (const auto registered = _registeredTokens.find(token); registered != _registeredTokens.end())
        return registered->second;

    // Tables are searched at each lookup because callers can change them directly. A token under
    // level 10 is named LevelsStartedCountTokens[10].
    for (const auto& [name, table] : {std::pair{"LevelsStartedCountTokens", &_levelsStarted},
                                      {"RewardedAdsCountTokens", &_rewardedAds},
                                      {"DailyUserLifeTimeTokens", &_dailyLifeTime}})
        for (const auto& [key, rowToken] : *table)
            if (rowToken == token)
                return Engine::Format("{0}[{1}]", name, key);
    return std::nullopt;
}

void AttributionTokens::Assign(std::string& slot, const std::string& name, const std::string& token)
{
    // Must run before the slot is overwritten, or the old token would stay known.
    RemoveToken(slot);
    slot = token;
    RegisterToken(name, token);
}

}
