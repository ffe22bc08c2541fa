/*
 * Gives the housing tests a whole running game, steered by scripts, with short ways to the housing
 * screen, the download service and the player's data. The constructor turns on what opens the
 * housing and turns off two offers before a test's own steps run.
 */
#pragma once

#include "game/meta/menu/MainMenuController.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

#include <gtest/gtest.h>

#include <string>

namespace App
{

/// The whole game with its backend, for a player to whom housing is open.
class HousingGame : public testing::Test
{
protected:
    HousingGame()
    {
        Play("config mineLevel 1\n config offerEnabled false\n config skipsOfferEnabled false\n"
             "set PolicyApproved 1\n set Persistent_bingoPoints 1\n set Persistent_skipsFree 1");
    }

    void Play(const std::string& script) { Playtest::Run(session, script); }
    void OpenHousing() { Play("wait HousingButton\n tap HousingButton"); }

    // Looked up on each call instead of being kept, so it gives the service that is registered at
    // that moment.
    static DownloadableAssetsService& Assets() { return *Services::DownloadableAssetsService(); }
    static UserData& Player() { return UserData::Instance(); }

    Playtest::Session session;
};

}
