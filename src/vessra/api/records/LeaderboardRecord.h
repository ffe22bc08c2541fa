/*
 * Reads one leaderboard entry from a message and writes it back by `Fields`.
 */
#pragma once

#include "vessra/api/records/ApiRecord.h"

#include <tuple>

namespace Corvana::Vessra::Api
{

struct LeaderboardRecord : ApiRecord<LeaderboardRecord>
{
    int id = 0;
    /* Is 0 if the message has no place or one that does not convert. */
    int place = 0;
    float score = 0;
    OptionalText info;
    OptionalText customInfo;

    LeaderboardRecord(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("id", &LeaderboardRecord::id), Field("place", &LeaderboardRecord::place),
                          Field("score", &LeaderboardRecord::score), Field("info", &LeaderboardRecord::info),
                          Field("customInfo", &LeaderboardRecord::customInfo)};
    }
};

}
