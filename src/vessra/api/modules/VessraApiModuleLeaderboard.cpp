/*
 * Builds three leaderboard requests in which optional arguments left at zero or false stay out of
 * the message. The two that fetch lists hand their callbacks the same eight values, one of them
 * the error code.
 */
#include "vessra/api/modules/VessraApiModuleLeaderboard.h"

#include <utility>

namespace Corvana::Vessra::Api
{

bool VessraApiModuleLeaderboard::Get(const std::string& boardID, int minPlace, int limit, bool getSelf, bool getPrev,
                                     int entityID, GetCallback callback)
{
    // For example, `Get("b", 0, 10)` sends only `boardID` and a `limit` of 10.
    return Send("leaderboard.get",
                {{"boardID", boardID},
                 Optional("minPlace", minPlace),
                 Optional("limit", limit),
                 Optional("getSelf", getSelf),
                 Optional("getPrev", getPrev),
                 Optional("entityID", entityID)},
                std::move(callback), ERROR_CODE, "boardID", "list", "self", "timeLeft", "period", "startTS", "endTS");
}

bool VessraApiModuleLeaderboard::GetByScore(const std::string& boardID, int minScore, int maxScore, int limit,
                                            int offset, bool getSelf, bool getPrev, int entityID,
                                            GetByScoreCallback callback)
{
    // The score bounds are plain parameters and are sent even when 0, so a range of 0 to 100 keeps
    // its lower end.
    return Send("leaderboard.getByScore",
                {{"boardID", boardID},
                 {"minScore", minScore},
                 {"maxScore", maxScore},
                 Optional("limit", limit),
                 Optional("offset", offset),
                 Optional("getSelf", getSelf),
                 Optional("getPrev", getPrev),
                 Optional("entityID", entityID)},
                std::move(callback), ERROR_CODE, "boardID", "list", "self", "timeLeft", "period", "startTS", "endTS");
}

bool VessraApiModuleLeaderboard::Place(const std::string& boardID, int entityID, bool getPrev, PlaceCallback callback)
{
    // `place` and `period` are both ints; their keys must stay in the callback's order, since a
    // swap would compile.
    return Send("leaderboard.place",
                {{"boardID", boardID}, Optional("entityID", entityID), Optional("getPrev", getPrev)},
                std::move(callback), ERROR_CODE, "boardID", "place", "period");
}

}
