import QtQuick
import Engine.Ui
import Game

DailyBonusPopup {
    id: root

    coinsWidget: counters.coins
    bingoPointsWidget: counters.points
    chests: [left, centre, right]

    // Covers the menu, whose own counters would show through these.
    Backdrop {}

    RewardFrame {
        id: frame
        popup: root
        term: "DAILY_TITLE"
        cloth: "green"
        festive: true
        // The button to take the prizes needs no room before the first chest opens.
        growth: take.growth + (take.visible ? 0 : spacing)

        Item {
            width: frame.contentWidth
            height: 320

            Gnome { width: 260; pose: root.chestsLeft === 3 ? "wave" : root.chestsLeft > 0 ? "point" : "cheer" }

            Label {
                anchors { fill: parent; leftMargin: 290 }
                term: root.chestsLeft === 3 ? "DAILY_TEXT" : root.chestsLeft > 0 ? "DAILY_MORE" : "DAILY_DONE"
            }
        }

        ChestShelf {
            objectName: root.chestsLeft === 3 ? "FreeChests" : "Chests"

            LockedChestUi { id: left; kind: "blue"; freeTerm: "REWARD_FREE"; onPressed: root.OnChestPressed(0) }
            LockedChestUi { id: centre; kind: "royal"; turn: 1; freeTerm: "REWARD_FREE"; onPressed: root.OnChestPressed(1) }
            LockedChestUi { id: right; kind: "blue"; turn: 2; freeTerm: "REWARD_FREE"; onPressed: root.OnChestPressed(2) }
        }

        TakeButtonPlace {
            id: take
            term: root.closeButtonTerm
            shown: root.closeButtonShown
            roomMade: root.chestsLeft < 3
            onClicked: root.OnButtonClosePressed()
        }
    }

    PrizeCounters { id: counters }
}
