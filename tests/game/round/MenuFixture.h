#pragma once

#include "engine/scene/Objects.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/GameController.h"
#include "game/shell/player/UserData.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "support/SentEvents.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace App
{

/// The whole game, offline, with nothing that would open a popup of its own accord.
class MenuFixture : public testing::Test
{
protected:
    MenuFixture()
    {
        Play("offline\n config offerEnabled false\n config skipsOfferEnabled false\n set Persistent_skipsFree 1");
        Engine::Preferences::SetInt("Persistent_dailyBonusReceivedTS", static_cast<int>(Engine::Time::UnixSeconds()));
    }

    void Play(const std::string& script) { Playtest::Run(session, script); }

    /// Starts as a player at level 2 who is past the tutorial. `setup` is script lines such as `set` and `config`.
    void OpenMenu(const std::string& setup = {})
    {
        Play("set PolicyApproved 1\n set Persistent_bingoPoints 1\n" + setup + "\n wait StartButton\n advance 1");
    }

    /// Prepares a round and takes the booster slots away.
    void LeaveMenu()
    {
        Menu().OnStartButtonPressed();
        while (Engine::Popup* popup = Engine::Popups::Topmost())
        {
            Engine::Destroy(popup);
            session.Step();
        }
    }

    void StartRound()
    {
        LeaveMenu();
        Round().StartLevel();
        Play("wait PauseButton\n advance 3");
    }

    /// The properties of each analytics event of this name.
    std::vector<Engine::Json> Events(const std::string& name)
    {
        Play("advance 0.3");
        return Testing::SentEvents(name);
    }

    static MainMenuController& Menu() { return *MainMenuController::Instance(); }
    static GameController& Round() { return *GameController::Instance(); }
    static UserData& Player() { return UserData::Instance(); }

    Playtest::Session session;
};

}
