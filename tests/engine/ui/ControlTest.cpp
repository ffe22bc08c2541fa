/*
 * Builds controls from inline QML, works them with simulated taps and drags, and checks the state
 * they end up in. Load returns the root of a scene, while Tap, Drag, Named and ReachOf look
 * controls up by objectName, with #n picking one of several that share a name. The sizes written
 * in the QML decide where a gesture lands.
 */
#include "engine/ui/Bar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Playtest;
using Controls = Testing::SceneTest;

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOverItWhileInteractable)
{
    auto* button = Load<Button>(R"(ButtonBase { objectName: "Go"; width: 200; height: 200
        TextBase { anchors.fill: parent; text: "Go" } })");
    int clicks = 0;
    Scope scope;
    button->OnClick.Add(scope, [&] { ++clicks; });

    Tap("Go");
    Tap("Go");
    // Moving 400 from a point on a button 200 wide ends outside it, so this release must not add a
    // third click.
    Drag("Go", {400, 0});
    button->SetInteractable(false);
    TapAt({50, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn)
{
    Load(R"(Row { ToggleGroup { id: choice }
        ToggleBase { objectName: "A"; group: choice; width: 200; height: 200; isOn: true }
        ToggleBase { objectName: "B"; group: choice; width: 200; height: 200 } })");
    Tap("B");
    // B is already on, and switching it off would leave the group with none.
    Tap("B");
    EXPECT_FALSE(Named<Toggle>("A")->IsOn());
    EXPECT_TRUE(Named<Toggle>("B")->IsOn());
}

TEST_F(Controls, ASliderSnapsAndStaysInItsRange)
{
    auto* bar = Load<Bar>(R"(BarBase { objectName: "Speed"; width: 400; height: 120
        minimum: 1; maximum: 5; wholeNumbers: true; interactable: true })");
    // The 4 fits a drag from the middle of the bar: 200 + 90 is 290 of 400, or 0.725 of the range,
    // and 1 + 0.725 * 4 = 3.9 snaps to 4.
    Drag("Speed", {90, 0});
    EXPECT_EQ(bar->Value(), 4);
    Drag("Speed", {600, 0});
    EXPECT_EQ(bar->Fraction(), 1);
}

TEST_F(Controls, AScrollViewTakesADragFromAButtonGlidesAndStopsAtItsEnd)
{
    auto* list =
        Load<ScrollView>(R"(ScrollView { id: list; objectName: "List"; width: 600; height: 900; property int taps
        Column { Repeater { model: 6; ButtonBase { objectName: "Row"; width: 600; height: 300; onClicked: ++list.taps } } } })");
    Tap("Row#1");
    EXPECT_EQ(ReachOf("Row#6").Obstacle, "is out of view");

    // The rows fill the list, so the drag starts on a button, yet it must scroll without clicking:
    // the two taps counted at the end are those on Row#1 and Row#6.
    Drag("List", {0, -420});
    EXPECT_NEAR(list->Offset(), 420, 60);
    EXPECT_FALSE(list->IsDragging());
    FrameLoop::Advance(3s);
    // Six rows of 300 make 1800, and 900 of that is in view, so the glide has to stop at 900.
    EXPECT_EQ(list->Offset(), 900);
    Tap("Row#6");
    EXPECT_EQ(list->property("taps"), 2);
}

TEST_F(Controls, ThatCannotBeTappedSayWhy)
{
    Load(R"(Item {
        ButtonBase { objectName: "Hidden"; width: 100; height: 100; visible: false }
        ButtonBase { objectName: "Off"; x: 100; width: 100; height: 100; interactable: false }
        ButtonBase { objectName: "Under"; x: 200; width: 100; height: 100 }
        MouseArea { objectName: "Lid"; x: 200; width: 100; height: 100 }
        Item { objectName: "Cell"; x: 300; width: 100; height: 100; TapHandler { onTapped: parent.visible = false } }
        Item { objectName: "Picture"; x: 400; width: 100; height: 100 } })");
    for (const auto& [name, obstacle] : {std::pair{"Hidden", "is hidden or does not exist"},
                                         {"Off", "is disabled"},
                                         {"Under", "is covered by Lid"},
                                         {"Picture", "takes no taps"}})
        EXPECT_EQ(ReachOf(name).Obstacle, obstacle);
    EXPECT_THAT(TappableControls(), testing::ElementsAre("Lid", "Cell"));
    Tap("Cell");
    EXPECT_TRUE(FindVisible("Cell").empty());
}
