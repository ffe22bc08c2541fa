pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

LanguagePopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "LANGUAGE_TITLE"
        cloth: "blue"
        spacing: 14
        onCloseClicked: root.OnButtonClosePressed()

        ToggleGroup { id: choices }

        Repeater {
            model: root.languages

            Tab {
                id: choice

                required property string modelData

                objectName: "Language_" + modelData
                width: frame.contentWidth
                group: choices
                isOn: root.selected === modelData
                text: LanguageNames.nameOf(modelData)
                onClicked: root.OnLanguagePressed(modelData)

                Art {
                    visible: choice.isOn
                    x: choice.width - 120
                    y: 12
                    width: 84
                    height: 84
                    name: "icons/done"
                }
            }
        }
    }
}
