pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

DaubersCollectionPopup {
    id: root

    itemsContainer: grid
    toggleGroup: ToggleGroup {}
    itemTemplate: DaubersCollectionItemUi { inView: y + height + grid.y > list.offset && y < list.offset + list.height }

    PopupFrame {
        id: frame
        popup: root
        term: "DAUBERS_TITLE"
        cloth: "purple"
        panelWidth: 960
        spacing: 20
        onCloseClicked: root.OnButtonClosePressed()

        Item {
            width: frame.contentWidth
            height: Theme.touchSize

            ProgressBar {
                x: 56
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - hint.width - Theme.gap
                maximum: Math.max(1, root.totalCount)
                value: root.wonCount
                text: root.wonCount + "/" + root.totalCount
                icon: "items/dauber"
            }

            RoundButton {
                id: hint
                objectName: "HintButton"
                anchors.right: parent.right
                icon: "icons/help"
                onClicked: root.OnHintPressed()
            }
        }

        Well {
            width: frame.contentWidth
            height: 1160

            ScrollView {
                id: list
                objectName: "DaubersList"
                anchors { fill: parent; topMargin: 8; bottomMargin: 8 }
                contentHeight: grid.height + 2 * grid.y

                Grid { id: grid; x: 21; y: 14; columns: 4; spacing: 14 }
            }
        }
    }
}
