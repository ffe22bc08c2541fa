#pragma once

#include "vessra/api/records/ApiRecord.h"

#include <string>
#include <tuple>

namespace Corvana::Vessra::Api
{

/// How far the player has got with one badge.
struct UserBadgeStatus : ApiRecord<UserBadgeStatus>
{
    int id = 0;
    std::string stringID;
    int level = 0;
    int currentValue = 0;
    /// The values at which the current level began and will end.
    int startValue = 0;
    int targetValue = 0;

    UserBadgeStatus(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }

    /// A push carries only what changed, so a field that `data` lacks keeps its value.
    void Update(const VessraObject& data)
    {
        const VessraObjectPtr merged = ConvertToVessraObject();
        for (const auto& [key, value] : data)
            merged->Set(key, value);
        ReadFrom(merged);
    }

    static constexpr auto Fields()
    {
        using Self = UserBadgeStatus;
        return std::tuple{Field("id", &Self::id),
                          Field("stringID", &Self::stringID),
                          Field("level", &Self::level),
                          Field("progress", &Self::currentValue),
                          Field("start", &Self::startValue),
                          Field("target", &Self::targetValue)};
    }
};

}
