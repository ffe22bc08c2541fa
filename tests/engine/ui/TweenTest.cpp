/*
 * Plays tweens, timelines and QML animations on a clock that the tests step by hand, and compares
 * the item's properties with values worked out from the elapsed time. Tweens are put together with
 * Then and With, played into a Scope, and steered through the handle that Play returns. Most
 * curves are linear, so the expected values are plain proportions.
 */
#include "engine/ui/Tween.h"

#include "engine/ui/TimelinePlayer.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace
{

class Tweens : public Testing::SceneTest
{
protected:
    QQuickItem* item = Load("Item { width: 100; height: 100 }");
    Scope scope;
};

TEST_F(Tweens, InASequenceStartFromWhereTheLastOneEnded)
{
    int completions = 0;
    const TweenHandle handle = Tween::Move(item, {100, 0}, 0.5f)
                                   .Then(Tween::MoveBy(item, {100, 0}, 1))
                                   .With(Tween::Scale(item, 3, 0.5f))
                                   .Eased(Ease::Linear)
                                   .OnComplete([&] { ++completions; })
                                   .Play(scope);
    const Task<> finished = handle.Finished();

    // Move ends at 0.5 s with x at 100. The next 0.25 s are a quarter of MoveBy, which adds 25,
    // and half of the scaling from 1 to 3, which runs beside it and gives 2.
    FrameLoop::Advance(0.75s);
    EXPECT_NEAR(item->x(), 125, 0.01);
    EXPECT_NEAR(item->scale(), 2, 0.01);
    FrameLoop::Advance(0.75s);
    EXPECT_EQ(item->x(), 200);
    FrameLoop::Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(finished.IsDone());
}

TEST_F(Tweens, CountingFromTheirPlayShowTheirBeginningInTheFirstFrame)
{
    // 60 units in 1 s is one unit a frame at 60 frames a second, so the second frame shows 1.
    Tween::MoveBy(item, {60, 0}, 1).Eased(Ease::Linear).CountingFromPlay().Play(scope);
    FrameLoop::Step();
    EXPECT_EQ(item->x(), 0);
    FrameLoop::Step();
    EXPECT_NEAR(item->x(), 1, 0.01);

    // One played by another's callback is first moved in the next frame, which it counts.
    Tween::Wait(0)
        .OnComplete([this] { Tween::MoveBy(item, {0, 60}, 1).Eased(Ease::Linear).CountingFromPlay().Play(scope); })
        .Play(scope);
    FrameLoop::Step();
    EXPECT_EQ(item->y(), 0);
    FrameLoop::Step();
    EXPECT_NEAR(item->y(), 1, 0.01);
}

TEST_F(Tweens, StandStillAtTimeScaleZeroUnlessOnRealTime)
{
    Time::SetScale(0);
    Tween::Scale(item, 2, 1).Play(scope);
    // Two seconds outlast both tweens, so the fade ends at 0 while the scaling, on scaled time,
    // has not begun to move.
    Tween::Fade(item, 0, 1).InRealTime().Play(scope);
    FrameLoop::Advance(2s);
    EXPECT_EQ(item->scale(), 1);
    EXPECT_EQ(item->opacity(), 0);
    Time::SetScale(1);
}

TEST_F(Tweens, GoBackAndForthUntilKilled)
{
    TweenHandle handle = Tween::Rotate(item, 40, 1).Eased(Ease::Linear).Yoyo().Play(scope);
    // One sweep takes 1 s. After 0.75 s the angle is 30; at 1.5 s it is halfway back, at 20; at
    // 2.25 s a quarter into the next sweep, at 10; and at 3 s at the far end, 40.
    for (const double angle : {30, 20, 10, 40})
    {
        FrameLoop::Advance(0.75s);
        EXPECT_NEAR(item->rotation(), angle, 0.01);
    }
    handle.Kill();
    // Had it still been playing, half a second would have brought it back to 20.
    FrameLoop::Advance(0.5s);
    EXPECT_NEAR(item->rotation(), 40, 0.01);
    EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(Tweens, CompleteDespiteALostTargetAFailingCallbackAndALongFrame)
{
    int shown = 0;
    Tween::PunchScale(item, 1, 1)
        .With(Tween::FlyTo(item, {9, 9}, 1))
        .OnComplete([] { throw std::runtime_error("failed"); })
        .Then(Tween::Count(0, 7, 1, [&](int value) { shown = value; }))
        .Play(scope);
    Destroy(item);
    FrameLoop::Step();
    // The whole sequence lasts 2 s, so this one frame has to finish the first part, get past the
    // callback that throws, and run Count to its last value.
    FrameLoop::Step(5s);
    expectedExceptions = 1;
    EXPECT_EQ(shown, 7);
}

TEST_F(Tweens, StopAtACallbackThatClearsTheirScope)
{
    // The scaling takes no time and would follow in the same frame, so a scale of 1 shows that the
    // sequence stopped right after the callback.
    Tween::Call([&] { scope.Clear(); }).Then(Tween::Scale(item, 2, 0)).Play(scope);
    FrameLoop::Step();
    EXPECT_EQ(item->scale(), 1);
}

TEST_F(Tweens, OfATimelineFollowTheirKeysAndLeadToTheNext)
{
    Load(R"(Item { id: lid; objectName: "lid"
        TimelinePlayer { objectName: "player"
            Timeline { name: "Open"; duration: 1; next: "Idle"; markers: ({"creak": 0.25})
                Track { target: lid; property: "x"; times: [0, 0.5, 1]; values: [10, 110, 50]; ease: Easing.Linear } }
            Timeline { name: "Idle"; duration: 1; loops: true
                Track { target: lid; property: "y"; values: [0, 8, 0] } } } })");
    auto& player = *Named<TimelinePlayer>("player");
    std::vector<std::string> heard;
    player.OnMarker.Add(scope, [&](std::string name) { heard.push_back(name); });
    player.OnCompleted.Add(scope, [&](std::string name) { heard.push_back(name); });

    player.Play("Open");
    // Play sets the first key at once, before a frame has passed.
    EXPECT_EQ(Named("lid")->x(), 10);
    FrameLoop::Advance(0.75s);
    // Halfway between the keys at 0.5 s and 1 s, so x is halfway from 110 to 50.
    EXPECT_NEAR(Named("lid")->x(), 80, 0.01);
    FrameLoop::Advance(2.75s);
    // 3.5 s in all: Open takes the first, and Idle is then in the middle of its third round, where
    // y peaks at 8. Two rounds have ended, hence "Idle" twice below.
    EXPECT_NEAR(Named("lid")->y(), 8, 0.2);
    EXPECT_THAT(heard, testing::ElementsAre("creak", "Open", "Idle", "Idle"));
}

TEST_F(Tweens, OfQmlFollowTheSteppedClock)
{
    QQuickItem* box = Load(R"(Item {
        SequentialAnimation on x {
            PauseAnimation { duration: 20000 }
            NumberAnimation { from: 0; to: 100; duration: 10000 }
        }
    })");
    // 20 s of pause and 5 of the 10 s of movement put x at 50, with no real waiting.
    FrameLoop::Advance(25s);
    EXPECT_NEAR(box->x(), 50, 1);
}

}
