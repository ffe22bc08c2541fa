/*
 * Runs a LoadingFlow over small steps that finish at once, after a delay, or not at all, and
 * checks its progress, its ready signal and the reports it sends. The fixture declares steps by
 * type, and Start then registers, resolves and starts them in that order. Time moves only through
 * Pass, so the durations in the reports can be compared as exact text.
 */
#include "framework/bootstrap/LoadingFlow.h"

#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Waits.h"
#include "framework/container/DIService.h"
#include "support/LogCapture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Corvana::Framework;
using namespace Engine;
using testing::ElementsAre;
using testing::FloatEq;

namespace
{

/// Frames of a length that adds up exactly.
void Pass(Seconds span)
{
    // A quarter of a second has an exact binary value, so sums carry no rounding error. A span
    // that is no multiple of it is rounded up to a whole frame.
    for (; span > 0s; span -= 250ms)
        FrameLoop::Step(250ms);
}

struct Instant : LoadingSegment
{
};

struct Quick : LoadingSegment
{
    Task<> Init() override { return Delay(1s); }
};

struct Slow : LoadingSegment
{
    Task<> Init() override { return Delay(20s); }
};

struct Broken : LoadingSegment
{
    // Throws from Init itself, before there is a Task to wait for.
    Task<> Init() override { throw std::runtime_error("no disk"); }
};

struct Tracker : Service, IBootstrapAnalyticsTracker
{
    void TrackLoadProcess(const Json& values, bool isDebug) override
    {
        // The prefix records which kind of report came, so one list shows both kind and order.
        Reports.push_back((isDebug ? "debug " : "final ") + values.dump());
    }
    std::vector<std::string> Reports;
};

struct Loading : testing::Test
{
    Loading()
    {
        builder.RegisterInstance<IBootstrapAnalyticsTracker>(Borrow(tracker));
        flow.OnProgress.Add(scope, [this](float value) { progress.push_back(value); });
        flow.OnReady.Add(scope, [this] { ++readyCalls; });
    }

    template <class T>
    LoadingFlowElement& Declare()
    {
        return flow.Declare(Type::Of<T>());
    }

    void Start(std::optional<Seconds> debugEventDelay = std::nullopt)
    {
        flow.Register(builder);
        flow.Resolve(*container);
        flow.StartLoading(debugEventDelay);
    }

    // Declared first and so destroyed last, after the builder and the flow that are given access
    // to it.
    Tracker tracker;
    DIService builder;
    // Generated before anything is registered: the tracker is added in the constructor's body and
    // the steps in Start, so the container has to find what the builder receives later.
    std::unique_ptr<DIContainer> container = builder.GenerateContainer();
    LoadingFlow flow;
    std::vector<float> progress;
    int readyCalls = 0;
    Scope scope;
};

}

TEST_F(Loading, RunsStepsSideBySideAndReportsTheirTimes)
{
    Declare<Slow>();
    Declare<Instant>();
    Declare<Quick>();
    // Time before Start must not count: the load time below is 20.5 + 0.5 = 21 s, without these 3.
    Pass(3s);
    Start();
    // Instant is ready within Start itself. Each of the three steps adds 0.3, and the last 0.1
    // comes when all are ready.
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.3f)));

    // One frame short of the 20 s that Slow needs.
    Pass(19.75s);
    EXPECT_EQ(readyCalls, 0);
    Pass(0.75s);
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.3f), FloatEq(0.6f), FloatEq(0.9f), 1));
    EXPECT_EQ(readyCalls, 1);

    const Testing::LogCapture log;
    flow.BeginSceneActivation();
    Pass(0.5s);
    flow.ReportLoaded();
    // The steps stand in the order of their declaration, not in that in which they became ready.
    EXPECT_THAT(tracker.Reports, ElementsAre(R"(final {"-Slow":"20.00","-Instant":"0.00","-Quick":"1.00",)"
                                             R"("-SceneActivationTime":"0.50","-LoadTime":"21.00"})"));
    EXPECT_THAT(log.Lines(), ElementsAre("=== Bootstrap info ===\nSlow ready in 20.00\nInstant ready in 0.00\n"
                                         "Quick ready in 1.00\nScene activation time is 0.50\nLoad time is 21.00\n"));
}

TEST_F(Loading, TheEarlyReportNamesTheStageOfEveryStuckStep)
{
    const Testing::LogCapture log;
    Declare<Quick>();
    Declare<Broken>();
    // Broken never becomes ready, so Instant cannot get past PreInit.
    Declare<Instant>().Dependencies = {Type::Of<Broken>()};
    // The load has not ended, so the report gives the moment at which it began, on the process's real clock.
    const std::string began = fmt::format("{:.2f}", Time::Real().count());
    Start(15s);

    Pass(15s);
    EXPECT_TRUE(tracker.Reports.empty());
    // A further minute brings one report and no second one, although the load is still stuck.
    Pass(60s);
    EXPECT_THAT(
        tracker.Reports,
        ElementsAre(R"(debug {"-Quick":"1.00","-Broken":"Init","-Instant":"PreInit","-LoadTime":")" + began + R"("})"));
    EXPECT_TRUE(log.Contains("Broken in Init\n"));
    // The exception ends up in the log and does not escape from Start.
    EXPECT_EQ(log.Exceptions().size(), 1u);
    EXPECT_EQ(readyCalls, 0);
}

TEST_F(Loading, AStepWaitsForItsDependencyAndCountsTheWait)
{
    // Names a step that is declared only afterwards, so dependencies cannot be checked until
    // Start.
    Declare<Quick>().Dependencies = {Type::Of<Slow>()};
    Declare<Slow>();
    Start();
    Pass(22s);
    EXPECT_EQ(readyCalls, 1);
    // 20 s of waiting for Slow and 1 s of its own.
    EXPECT_GE(flow.Find(Type::Of<Quick>())->ReadyTime(), 21);
}

TEST_F(Loading, RefusesAnUndeclaredDependency)
{
    Declare<Quick>().Dependencies = {Type::Of<Slow>()};
    EXPECT_THAT([&] { Start(); },
                testing::ThrowsMessage<std::out_of_range>(testing::StartsWith("Invalid dependency: ")));
}

TEST_F(Loading, RefusesAStepThatDependsOnItself)
{
    Declare<Quick>().Dependencies = {Type::Of<Quick>()};
    // Such a step would wait for itself for ever, so Start has to refuse it.
    EXPECT_THROW(Start(), ArgumentException);
}
