import QtQuick
import Engine.Ui
import Game

Item {
    anchors.fill: parent

    Backdrop { name: "backgrounds/round" }

    Flow {
        anchors { fill: parent; margins: 30 }
        spacing: 22

        Counter { text: "12 450"; plus: true }
        Counter { text: "17"; icon: "items/skip" }
        RoundButton { icon: "icons/settings" }
        RoundButton { icon: "icons/pause"; color: Theme.orange }
        Button { width: 490; text: "Play"; note: "2 cards" }
        Button { width: 490; text: "Double it"; icon: "icons/video"; color: Theme.purple }
        Button { width: 320; text: "Spin"; price: "15"; color: Theme.orange }
        Button { width: 320; price: "$4.99"; priceIcon: ""; color: Theme.blue }
        Button { width: 320; text: "Claim"; interactable: false }
        Button { width: 490; text: "Zusätzliche Kugeln für ein Video"; icon: "icons/video"; color: Theme.red }
        Button { width: 234; text: "Играть"; color: Theme.gold }
        Button { width: 234; text: "獎勵"; color: Theme.gold }
        FeatureButton { icon: "icons/shop"; text: "Shop"; Badge { x: 116; text: "!" } }
        FeatureButton { icon: "icons/gallery"; text: "Gallery"; color: Theme.purple }
        FeatureButton { icon: "icons/house"; text: "Home"; locked: true }
        BallFace { number: 7 }
        BallFace { number: 68 }
        ToggleGroup { id: tabs }
        Tab { text: "Meadow"; group: tabs; isOn: true }
        Tab { text: "Seaside"; group: tabs }
        Toggle { isOn: true }
        Toggle {}
        Slider { width: 400; value: 0.6 }
        Item { width: 580; height: 120; ProgressBar { x: 60; y: 26; width: 500; value: 0.4; text: "4/10"; icon: "items/bingo" } }
        Art { name: "card/blue"; width: 470; height: 545 }
        Item {
            width: 520
            height: 545
            SpeechBubble { width: 520; text: "Tap the number on your card!" }
            Gnome { y: 200; width: 290; pose: "point" }
            HandPointer { x: 380; y: 260 }
            Spinner { x: 340; y: 430 }
            Sparkles { anchors.fill: parent }
        }
    }
}
