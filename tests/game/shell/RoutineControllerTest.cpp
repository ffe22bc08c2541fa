/*
 * Follows routines through one trace string, in which lower case marks a beginning, upper case an
 * end and other signs a callback. The frame loop is advanced by hand, so the order of the trace is
 * exact. The controller is static and its routines write into the fixture, so they have to be
 * dropped before the fixture goes.
 */
#include "game/shell/routines/RoutineController.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Waits.h"

#include <gtest/gtest.h>

using namespace App;
using namespace std::chrono_literals;
using Engine::FrameLoop;

namespace
{

/// Each routine writes its letter in lower case when it begins and in upper case when it ends, a second later.
class RoutineControllerTest : public testing::Test
{
protected:
    // Runs before `trace` is destroyed, so no routine is left to write into it.
    ~RoutineControllerTest() override { RoutineController::Reset(); }

    // Returns a factory: nothing is written until the controller calls it, which lets the tests
    // see when a routine begins.
    Routine Letter(char letter)
    {
        return [this, letter] { return Write(letter); };
    }

    Engine::Task<> Write(char letter)
    {
        trace += letter;
        co_await Engine::Delay(1s);
        trace += static_cast<char>(letter - 'a' + 'A');
    }

    std::string trace;
};

}

TEST_F(RoutineControllerTest, ANewRoutineReplacesTheOneOfItsId)
{
    const auto old = RoutineController::StartRoutine(Letter('a'), "LoadImages", [&] { trace += '1'; });
    // Takes over the id, so `a` gets neither its capital nor its callback's 1. The routine without
    // an id runs beside it.
    RoutineController::StartRoutine(Letter('b'), "LoadImages", [&] { trace += '2'; });
    RoutineController::StartRoutine(Letter('c'));
    EXPECT_EQ(old->State(), RoutineState::Finished);
    FrameLoop::Advance(2s);
    EXPECT_EQ(trace, "abcB2C");
}

TEST_F(RoutineControllerTest, APausedRoutineWaitsAndAStoppedOneNeverEnds)
{
    const auto task = RoutineController::StartRoutine(Letter('a'));
    task->Pause();
    FrameLoop::Advance(5s);
    EXPECT_EQ(trace, "a");
    task->Resume();
    // The one-second delay ran out during the pause, so a single frame is enough to finish.
    FrameLoop::Step();
    EXPECT_EQ(trace, "aA");

    const auto kept = RoutineController::StartRoutine(Letter('b'));
    RoutineController::StopAllRoutines();
    FrameLoop::Advance(2s);
    EXPECT_EQ(trace, "aAb");
}

TEST_F(RoutineControllerTest, AQueueRunsInTurnAndCanBeUsedAgain)
{
    for (const char letter : {'a', 'b', 'c'})
        RoutineController::AddRoutineToQueue(Letter(letter), "queue");
    FrameLoop::Advance(1.5s);
    // At 1.5 s `a` has ended and `b` is half way, so `b` gets no capital and `c` does not begin.
    RoutineController::StopQueuedGroup("queue");
    FrameLoop::Advance(2s);
    RoutineController::AddRoutineToQueue(Letter('d'), "queue");
    FrameLoop::Advance(2s);
    EXPECT_EQ(trace, "aAbdD");
}

TEST_F(RoutineControllerTest, AGroupReportsOnceWhenAllHaveEnded)
{
    const auto report = [&](const std::string& group) { trace += group; };
    RoutineController::WhenAll({Letter('a'), Letter('b')}, "!", report);
    // The group "!" is still running, so this call is dropped and no x appears. Stopping "?" below
    // leaves its c without an end or a report.
    RoutineController::WhenAll({Letter('x')}, "!", report);
    RoutineController::WhenAll({Letter('c')}, "?", report);
    RoutineController::StopWhenAllGroup("?");
    FrameLoop::Advance(2s);
    EXPECT_EQ(trace, "abcAB!");
}
