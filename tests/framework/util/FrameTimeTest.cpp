/*
 * Checks the stopwatch and timer that count frames instead of real time, and the conversion
 * between timestamps and dates. FrameLoop drives the frames by hand, so the results are exact. The
 * target frame rate and time scale are global, so the cases that set them put them back at their
 * end.
 */
#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"
#include "framework/util/FrameRateDrivenTimer.h"
#include "framework/util/TimestampUtil.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

using namespace std::chrono;
using Engine::FrameLoop;
using Engine::Time;

TEST(FrameRateDrivenStopwatch, CountsRoundedTargetFramesEvenAtTimeScaleZero)
{
    Time::SetTargetFrameRate(60);
    Time::SetScale(0);
    FrameRateDrivenStopwatch stopwatch;
    const FrameRateDrivenStopwatch stopped(false);
    FrameLoop::Advance(1s);
    // A frame at 60 per second counts as 1000 / 60 ms rounded to 17 ms, and 60 frames of 17 ms
    // make 1020 ms.
    EXPECT_EQ(stopwatch.Elapsed(), 1020ms);
    EXPECT_EQ(stopped.Elapsed(), 0ms);

    stopwatch.Restart();
    // One long frame still counts as a single target frame, 17 ms and not 250.
    FrameLoop::Step(250ms);
    EXPECT_EQ(stopwatch.Elapsed(), 17ms);
    Time::SetTargetFrameRate(0);
    // Without a target rate the frame's own length counts, rounded to whole milliseconds: 40.6
    // becomes 41, and 17 + 41 = 58.
    FrameLoop::Step(40600us);
    EXPECT_EQ(stopwatch.Elapsed(), 58ms);

    stopwatch.Dispose();
    stopwatch.Dispose();
    FrameLoop::Step();
    EXPECT_EQ(stopwatch.Elapsed(), 58ms);
    Time::SetScale(1);
    Time::SetTargetFrameRate(-1);
}

TEST(FrameRateDrivenTimer, FiresEveryIntervalAndDropsTheOvershoot)
{
    Time::SetTargetFrameRate(60);
    std::vector<std::int64_t> frames;
    FrameRateDrivenTimer timer([&] { frames.push_back(Time::FrameCount()); });
    FrameLoop::Advance(2s);

    const auto start = Time::FrameCount();
    timer.Start();
    FrameLoop::Advance(0.5s);
    timer.Start();
    FrameLoop::Advance(2.5s);
    // The first total to reach a second is 59 * 17 = 1003 ms. The second Start, 30 frames in,
    // changes nothing; a restart there would have moved the first firing to frame 89.
    EXPECT_THAT(frames, testing::ElementsAre(start + 59, start + 118, start + 177));
    Time::SetTargetFrameRate(-1);
}

TEST(FrameRateDrivenTimer, AOneShotMayBeRearmedOrDestroyedByItsCallback)
{
    int fired = 0;
    std::unique_ptr<FrameRateDrivenTimer> timer;
    // The first firing rearms the timer and the second does not, so two are counted. The third
    // destroys the timer from inside its own callback, which then still uses its captures, so the
    // callable has to outlive the timer until it returns.
    timer = std::make_unique<FrameRateDrivenTimer>(100ms, false, [&] {
        if (fired == 0)
            timer->Start();
        if (fired == 2)
            timer.reset();
        ++fired;
    });
    timer->Start();
    FrameLoop::Advance(1s);
    EXPECT_EQ(fired, 2);

    timer->Start();
    FrameLoop::Advance(1s);
    EXPECT_EQ(fired, 3);
}

TEST(TimestampUtil, TruncatesTowardZeroAndKeepsToFourDigitYears)
{
    EXPECT_EQ(TimestampUtil::GetTimestamp(TimestampUtil::UnixEpoch + 999ms), 0);
    // Rounding down would give -1 here.
    EXPECT_EQ(TimestampUtil::GetTimestamp(TimestampUtil::UnixEpoch - 500ms), 0);
    EXPECT_EQ(TimestampUtil::UtcDateTimeFromTimestamp(253'402'300'799), sys_days(9999y / December / 31) + 86399s);
    // The first value is one second past the last moment of year 9999, the second one second
    // before year 1 begins.
    for (const std::int64_t seconds : {253'402'300'800, -62'135'596'801, INT64_MAX})
        EXPECT_THROW(TimestampUtil::UtcDateTimeFromTimestamp(seconds), Engine::ArgumentException) << seconds;
}

}
}
