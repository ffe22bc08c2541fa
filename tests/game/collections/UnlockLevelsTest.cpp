#include "../shell/RunningGame.h"
#include "game/meta/daubers/DaubsController.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/config/AppConfig.h"

#include <algorithm>

namespace
{

using namespace App;
using UnlockLevels = RunningGame;

// A feature opens by the player's best points, read in the table of the map on screen. Wherever the tables differed,
// a switch of maps would lock it again.
TEST_F(UnlockLevels, TakeTheSamePointsWithTwoCardsAsWithFour)
{
    Play("wait StartButton");
    const int lastUnlock =
        std::max({AppConfig::GetGalleryLevelValue() + 1, AppConfig::GetHousingLevel(),
                  AppConfig::GetSpecialOfferLevel(), DaubsController::DAUBERS_COLLECTION_ENABLE_LEVEL});

    for (int points = 0; points <= UserLevelController::GetLevelPoints(lastUnlock); ++points)
        EXPECT_EQ(UserLevelController::GetLevel(points, 1), UserLevelController::GetLevel(points, 2)) << points;
}

}
