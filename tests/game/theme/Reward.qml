import QtQuick
import Engine.Ui
import Game

Item {
    anchors.fill: parent

    Backdrop { name: "backgrounds/preloader" }

    Popup {
        id: reward
        anchors.fill: parent
        shownAtStart: true

        PopupFrame {
            id: frame
            popup: reward
            title: "Level 12!"
            festive: true

            Item {
                width: frame.contentWidth
                height: 360
                Glow { anchors.centerIn: parent }
                Art { anchors.fill: parent; name: "chests/royal-open" }
            }
            Label { width: frame.contentWidth; text: "Well played! Here is something for your garden." }
            Label { width: frame.contentWidth; text: "Отличная игра!" }
            Label { width: frame.contentWidth; text: "这是送给你花园的礼物。" }
            Well {
                width: frame.contentWidth
                height: 310
                Row {
                    anchors.centerIn: parent
                    spacing: 24
                    RewardTile { icon: "items/coin"; text: "250"; golden: true }
                    RewardTile { icon: "items/clover"; text: "2" }
                    RewardTile { icon: "items/puzzle"; text: "10" }
                }
            }
            Card {
                width: frame.contentWidth
                height: 190
                Art { x: 10; width: 200; height: 180; name: "shop/coins-medium" }
                Digits { x: 220; y: 50; text: "2500"; color: Theme.gold }
                Button { x: 480; y: 26; width: 290; height: 130; price: "$4.99"; priceIcon: "" }
            }
            Button { anchors.horizontalCenter: parent.horizontalCenter; text: "Collect" }
        }
    }
}
