/*
 * Checks small visual helpers by loading short QML scenes and advancing the frame loop by fixed
 * times. The animation tests share a figure whose position shows how far its animation has run, so
 * one coordinate tells whether it looped, ended or started again. The rest look at text, buttons,
 * a butterfly and touches, reading properties of the scene or noting them frame by frame.
 */
#include "engine/core/FrameLoop.h"
#include "engine/scene/Geometry.h"
#include "engine/ui/TimelinePlayer.h"
#include "game/shell/utilities/Touches.h"
#include "playtest/hands/Finger.h"
#include "support/SceneTest.h"

#include <QLineF>

#include <gmock/gmock.h>

namespace App
{
namespace
{

using namespace std::chrono_literals;
using Engine::FrameLoop;

class Decor : public Testing::SceneTest
{
protected:
    QQuickItem* LoadItem(const std::string& body) { return Load("import Game; Item { id: root; " + body + " }"); }

    /// A figure whose x is the time of its two-second animation.
    QQuickItem* LoadFigure(const std::string& helper)
    {
        // The linear track moves x from 0 to 2 in two seconds, so x equals the time played. The
        // helper's text is inserted into the same scene and can therefore refer to the player, the
        // hat and the coat by id.
        return LoadItem(R"(
            TimelinePlayer {
                id: player; autoPlay: "Walk"
                Timeline {
                    name: "Walk"; duration: 2; markers: ({"loop": 1.5})
                    Track { target: root; property: "x"; values: [0, 2]; ease: Easing.Linear }
                }
            }
            Item { id: hat; objectName: "Hat"; visible: false }
            Item { id: coat; objectName: "Coat" }
        )" + helper);
    }
};

TEST_F(Decor, AnAnimationRepeatsFromItsMarkerOrEnds)
{
    // After the end at 2 the animation jumps back to its marker at 1.5 and repeats the last half
    // second. At 2.75 it has done so once in full and is 0.25 into the next pass: 1.75. No marker
    // is called "none", so the other figure stops at 2.
    auto* looped = LoadFigure(R"(SkeletonAnimationLoop { skeletonAnimation: player; loopStartEventName: "loop" })");
    auto* once = LoadFigure(R"(SkeletonAnimationLoop { skeletonAnimation: player; loopStartEventName: "none" })");
    FrameLoop::Advance(2.75s);
    EXPECT_NEAR(looped->x(), 1.75, 0.1);
    EXPECT_EQ(once->x(), 2);
}

TEST_F(Decor, TheEndOfAnAnimationSwapsItemsAndRestartsIt)
{
    auto* figure = LoadFigure(R"(SkeletonAnimationOnComplete {
        skeletonAnimation: player; resetAnimation: true; activateObjects: [hat]; deactivateObjects: [coat] })");
    FrameLoop::Advance(1.9s);
    EXPECT_FALSE(Named("Hat")->isVisible());
    // Half a second past the end, the items are swapped and the restarted animation stands at 0.5.
    FrameLoop::Advance(0.6s);
    EXPECT_TRUE(Named("Hat")->isVisible());
    EXPECT_FALSE(Named("Coat")->isVisible());
    EXPECT_NEAR(figure->x(), 0.5, 0.1);
}

TEST_F(Decor, CopiesOfAnIdleAnimationStartApart)
{
    const std::string randomizer = "MicroAnimationRandomizer { animator: player }";
    // No frame passes between loading and comparing, so the difference comes from the starting
    // times alone.
    EXPECT_NE(LoadFigure(randomizer)->x(), LoadFigure(randomizer)->x());
}

TEST_F(Decor, AMarkerCanHideItsItem)
{
    auto* figure = LoadFigure(R"(AnimationEventActions { id: actions }
        Connections { target: player; function onMarkerReached() { actions.DisableObject() } })");
    // Just past the marker at 1.5, but before the animation ends, so the end cannot be what hides
    // the item.
    FrameLoop::Advance(1.6s);
    EXPECT_FALSE(figure->isVisible());
}

TEST_F(Decor, WiderTextsBendMoreUpToALimit)
{
    for (const auto& [width, degrees] : {std::pair{"400", 19.0}, {"600", 26.7}})
    {
        auto* fixer = Load(std::string("import Game; TextArkFixer { text: Item { implicitWidth: ") + width + " } }");
        FrameLoop::Advance(0.6s);
        EXPECT_DOUBLE_EQ(fixer->property("arcAngle").toDouble(), degrees);
    }
}

TEST_F(Decor, AButtonIsDimWhileItCannotBePressed)
{
    auto* button = Load("import Game; ButtonBase { id: self; interactable: false; ButtonAlpha { button: self } }");
    EXPECT_EQ(button->opacity(), 0.5);
    // The opacity has to follow at once, as no frame is advanced before it is checked.
    button->setProperty("interactable", true);
    EXPECT_EQ(button->opacity(), 1);
}

TEST_F(Decor, AButterflyStaysNearHomeAndFliesHeadFirst)
{
    LoadItem(R"(Item { id: one; objectName: "One"; x: 480; y: 480; width: 40; height: 40 }
                ButterfliesAnim { butterflies: [one] })");
    const QQuickItem& butterfly = *Named("One");
    FrameLoop::Advance(0.1s);

    // Starts above any ratio that can occur, so the first frame replaces it.
    double narrowest = 40;
    for (int frame = 0; frame < 600; ++frame)
    {
        const QPointF before = butterfly.position();
        FrameLoop::Step();
        // Runs from the middle of the bottom edge to the middle of the top edge, so the top counts
        // as the head. Mapping to the scene takes in the butterfly's rotation and scale.
        const QLineF body(butterfly.mapToScene({20, 40}), butterfly.mapToScene({20, 0}));
        const QPointF step = QLineF({}, butterfly.position() - before).unitVector().p2();
        // Both vectors have length one, so the product is the cosine of the angle between them.
        // Within 0.001 of 1 means that flight and body differ by less than 3 degrees.
        ASSERT_NEAR(QPointF::dotProduct(step, (body.p2() - body.p1()) / body.length()), 1, 0.001);
        ASSERT_LT(QLineF(butterfly.position(), {480, 480}).length(), 300);
        // Wings flap by narrowing the item. Dividing by the body's length makes the measure
        // independent of its overall size, and the check at the end wants them nearly shut at
        // least once.
        const QLineF wings(butterfly.mapToScene({0, 20}), butterfly.mapToScene({40, 20}));
        narrowest = std::min(narrowest, wings.length() / body.length());
    }
    EXPECT_LT(narrowest, 0.2);
}

TEST_F(Decor, TouchesLastFromPressToRelease)
{
    std::vector<Engine::TouchPhase> phases;
    struct Watcher : Engine::Component
    {
        void OnFrame() override
        {
            for (const Engine::Touch& touch : TouchHelper::GetTouches())
                Phases->push_back(touch.phase);
        }
        std::vector<Engine::TouchPhase>* Phases = nullptr;
    };
    // The pointer must be set before the first frame runs, since the watcher writes through it
    // without a check.
    Engine::AddComponent<Watcher>(&stage.SceneLayer())->Phases = &phases;

    Playtest::DragBetween({100, 100}, {300, 100});
    FrameLoop::Advance(0.1s);
    // A phase may last for several frames. Dropping neighbouring repeats leaves the order of
    // phases, and a second press or a return to an earlier phase would still show.
    phases.erase(std::unique(phases.begin(), phases.end()), phases.end());
    using enum Engine::TouchPhase;
    EXPECT_THAT(phases, testing::ElementsAre(Began, Moved, Ended));
}

}
}
