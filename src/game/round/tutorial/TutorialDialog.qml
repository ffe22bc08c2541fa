import QtQuick
import Engine.Ui
import Game

// The gnome takes the whole screen, says something and waits for an answer.
View {
    id: dialog

    property alias pose: gnome.pose
    property alias term: words.term
    property alias answer: button.term

    signal answered

    anchors.fill: parent

    Scrim {}
    ButtonBase { anchors.fill: parent; interactable: false }

    ScaledArea {
        factor: 4 / 3

        Item {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 150 + (1 - dialog.presence) * 160
            width: 940
            height: 880

            Art { anchors.centerIn: gnome; width: 900; height: 900; name: "decor/rays" }
            Gnome { id: gnome; anchors.horizontalCenter: parent.horizontalCenter; y: 20 }
            SpeechBubble { id: words; y: -height - 50; width: parent.width; tailAt: 0.3 }

            Button {
                id: button
                objectName: "NextButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 600
                onClicked: dialog.answered()
            }
        }
    }
}
