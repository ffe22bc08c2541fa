import QtQuick
import Engine.Ui
import Game

HousingGnome {
    id: host

    implicitWidth: 1080
    implicitHeight: figure.height

    gnomeBubble: bubble
    gnomeIdleAnimations: ["idle", "think", "point"]
    gnomeTalkAnimation: "talk"
    gnomeWelcomeAnimation: "wave"
    gnomeCongratulationsAnimation: "cheer"

    Gnome { id: figure; objectName: "HousingGnome"; width: 300; pose: host.pose }

    View {
        id: bubble
        objectName: "GnomeBubble"
        anchors { left: figure.right; leftMargin: -10; bottom: parent.bottom; bottomMargin: 110 }
        width: words.width
        height: words.height
        scale: 0.8 + 0.2 * presence
        transformOrigin: Item.BottomLeft

        SpeechBubble { id: words; width: 720; tailAt: 0; term: host.bubbleTerm }
    }
}
