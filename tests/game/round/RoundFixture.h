#pragma once

#include "MenuFixture.h"
#include "game/round/cards/BingoCardCell.h"
#include "game/round/setup/PredefinedGame.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/services/Services.h"
#include "playtest/hands/Eyes.h"

namespace App
{

/// A player on the menu who is past all tutorials, with a ball every second and no ad breaks.
class RoundFixture : public MenuFixture
{
protected:
    /// `setup` is script lines such as `set` and `config`.
    void Prepare(const std::string& setup = {})
    {
        OpenMenu("set TutorialGameCompleted 1\n set TutorialSlotsCompleted 1\n set TutorialOptionsCompleted 1\n"
                 "set Persistent_gamesCount 20\n set Persistent_totalGamesCount 20\n set rateUsGames 1000\n"
                 "config balls_timeouts \"[9, 7, 1, 0.6, 0.1]\"\n config ad_breakMode 0\n config ad_timeout 0\n" +
                 setup);
    }

    /// Starts a round on copies of the tutorial's card, whose top row is 7, 30, 45, 60 and 72.
    void Deal(std::vector<int> balls, int cardsCount = 1, std::vector<BoosterType> boosters = {})
    {
        balls.insert(balls.end(), {0, 0});
        const PredefinedGame game{balls, std::vector(cardsCount, PredefinedGame::Tutorial.CardsNumbers[0])};
        PredefinedGame::Games.assign(100, game);
        Start(std::move(boosters));
    }

    void Start(std::vector<BoosterType> boosters = {})
    {
        LeaveMenu();
        Round().mAdditionalLevelBoosters = std::move(boosters);
        Round().StartLevel();
    }

    /// Offline there is no login, which is what allows interstitials.
    void AllowInterstitials()
    {
        Services::AdService()->UpdateAdAllowedState();
        Play("advance 2");
    }

    static int BallsDrawn()
    {
        int count = 0;
        for (int number = 1; number <= BALLS_COUNT; ++number)
            count += Round().CheckLevelNumber(number);
        return count;
    }

    int BallsDrawnIn(double seconds)
    {
        const int before = BallsDrawn();
        session.Advance(Engine::Seconds(seconds));
        return BallsDrawn() - before;
    }

    static int CellsWith(const char* property, const QVariant& value = true)
    {
        const auto cells = Engine::ComponentsIn<BingoCardCell>(Round());
        return static_cast<int>(
            std::ranges::count_if(cells, [&](const QObject* cell) { return cell->property(property) == value; }));
    }
};

}
