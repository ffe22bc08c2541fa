#pragma once

#include "engine/storage/Preferences.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

#include <gtest/gtest.h>

/// The whole game, for a player who is past the privacy policy and the tutorial. It starts when it is first needed.
class RunningGame : public testing::Test
{
protected:
    RunningGame()
    {
        Play("set PolicyApproved 1\n set TutorialGameCompleted 1\n set Persistent_bingoPoints 1");
        Engine::Preferences::SetInt("Persistent_dailyBonusReceivedTS", static_cast<int>(Engine::Time::UnixSeconds()));
    }

    void Play(const std::string& script) { Playtest::Run(session, script); }
    void Boot() { Play("wait-gone Preloader"); }

    Playtest::Session session;
};
