import QtQuick
import Engine.Ui
import Game

LockedChestsPopup {
    id: root

    coinsWidget: counters.coins
    bingoPointsWidget: counters.points
    chests: [left, centre, right]
    singleChestHideDelay: 0.1

    component KeyChest: LockedChestUi {
        freeIcon: "items/key"
        freeTerm: "CHEST_OPEN"
    }

    RewardFrame {
        id: frame
        popup: root
        term: "CHESTS_TITLE"
        cloth: "purple"

        Item {
            width: frame.contentWidth
            height: 320

            Gnome { width: 260; pose: root.keys > 0 ? "point" : "cheer" }
            Label { anchors { fill: parent; leftMargin: 290 } term: root.keys > 0 ? "CHESTS_TEXT" : "CHESTS_DONE" }
        }

        ChestShelf {
            KeyChest { id: left; onPressed: root.OnChestPressed(0) }
            KeyChest { id: centre; turn: 1; onPressed: root.OnChestPressed(1) }
            KeyChest { id: right; turn: 2; onPressed: root.OnChestPressed(2) }
        }

        TakeButtonPlace {
            term: "BTN_CONTINUE"
            shown: root.closeButtonShown
            onClicked: root.OnButtonClosePressed()

            Counter {
                objectName: "Keys"
                anchors.centerIn: parent
                visible: root.keys > 0
                width: 340
                height: 160
                icon: "items/key"
                text: "x" + root.keys
            }
        }
    }

    PrizeCounters { id: counters }
}
