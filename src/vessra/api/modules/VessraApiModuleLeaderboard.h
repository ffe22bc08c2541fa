/*
 * Offers two ways to fetch a list from a board, by place and by score, and one to fetch a single
 * place. The callback comes last, after the defaulted arguments, so a caller that wants the reply
 * must spell all of them out.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"
#include "vessra/api/records/LeaderboardRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// Places and scores, of the running period or, with `getPrev`, of the one before.
class VessraApiModuleLeaderboard : public RequestModule
{
public:
    using GetCallback = std::function<void(const std::string& errorCode, const std::string& boardID,
                                           const std::vector<LeaderboardRecord>& list, const LeaderboardRecord& self,
                                           float timeLeft, int period, int startTS, int endTS)>;
    using GetByScoreCallback = GetCallback;
    using PlaceCallback =
        std::function<void(const std::string& errorCode, const std::string& boardID, int place, int period)>;

    using RequestModule::RequestModule;

    bool Get(const std::string& boardID, int minPlace = 0, int limit = 0, bool getSelf = false, bool getPrev = false,
             int entityID = 0, GetCallback callback = {});
    bool GetByScore(const std::string& boardID, int minScore, int maxScore, int limit = 0, int offset = 0,
                    bool getSelf = false, bool getPrev = false, int entityID = 0, GetByScoreCallback callback = {});
    // `entityID` comes before `getPrev` here, but after it in `Get`. Bools convert to ints, so
    // `Place("b", true)` compiles and sends an `entityID` of 1.
    bool Place(const std::string& boardID, int entityID = 0, bool getPrev = false, PlaceCallback callback = {});
};

}
