#pragma once

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/storage/Preferences.h"
#include "sdk/local/StandIns.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing
{

/// Installs the platform's stand-ins, in memory; link `sdk_local`. The test fails on an exception it did not announce.
/// Afterwards the process's tasks are ended, the stand-ins gone, the preferences in memory forgotten and the time scale
/// is as it was.
class StandInTest : public testing::Test
{
protected:
    ~StandInTest() override
    {
        scope.Clear();
        Engine::Scope::Global().Clear();
        Sdk::Local::StandIns::Uninstall();
        Engine::Preferences::Close();
        Engine::Time::SetScale(_timeScale);
    }

    void TearDown() override
    {
        EXPECT_EQ(log.Exceptions().size(), expectedExceptions) << testing::PrintToString(log.Exceptions());
    }

    static Sdk::Local::StandIns& Sdks() { return Sdk::Local::StandIns::Current(); }
    static void Advance(double seconds) { Engine::FrameLoop::Advance(Engine::Seconds(seconds)); }

    StandInTest() { Sdk::Local::StandIns::Install(); }

    LogCapture log;
    std::size_t expectedExceptions = 0;
    Engine::Scope scope;

private:
    float _timeScale = Engine::Time::Scale();
};

}
