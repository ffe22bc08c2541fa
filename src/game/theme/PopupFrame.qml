import QtQuick
import Engine.Ui
import Game

// The looks of a popup: the dimmed screen and a panel under a ribbon that springs up with it. Its children stand in a
// column, `contentWidth` wide, and the panel grows to hold them. It shrinks as a whole when the screen is too short.
Item {
    id: frame

    required property Popup popup
    property alias term: ribbon.term
    property alias args: ribbon.args
    property alias title: ribbon.text
    property alias cloth: ribbon.cloth
    property bool closable: true
    property int panelWidth: 940
    property alias spacing: column.spacing
    // Rays behind the panel and confetti over it.
    property bool festive
    default property alias content: column.data

    readonly property real contentWidth: column.width
    readonly property alias panel: sheet
    readonly property alias closeButton: close

    // How far another popup has come up over this one, from 0 to 1. This one steps back as it does, so that a smaller
    // panel never shows the ribbon and close button of a taller one around it.
    readonly property real covered: {
        const layer = frame.popup.parent;
        if (!layer)
            return 0;
        let above = false;
        let amount = 0;
        const items = layer.children;
        for (let index = 0; index < items.length; ++index) {
            const item = items[index];
            if (item === frame.popup) {
                above = true;
                continue;
            }
            const presence = item.presence;
            if (presence !== undefined && (item.z > frame.popup.z || (above && item.z === frame.popup.z)))
                amount = Math.max(amount, presence);
        }
        return amount;
    }

    signal closeClicked

    // Passes 1 a little before it settles there.
    function overshoot(progress: real): real {
        const rest = progress - 1;
        return 1 + rest * rest * (2.7 * rest + 1.7);
    }

    anchors.fill: parent
    opacity: 1 - frame.covered
    visible: opacity > 0

    Scrim {}

    Art {
        visible: frame.festive
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: sheet.top }
        width: 1300
        height: width
        name: "decor/rays"
    }

    Panel {
        id: sheet

        readonly property real restingScale: Math.min(1, frame.height / (height + 240))

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 20
        width: frame.panelWidth
        height: column.y + column.height + 84
        scale: restingScale * (0.7 + 0.3 * frame.overshoot(frame.popup.presence))

        Art { x: -34; y: sheet.height - 160; name: "decor/sprig"; rotation: -90 }
        Art { x: sheet.width - 166; y: sheet.height - 160; name: "decor/sprig"; rotation: 180 }

        Column {
            id: column
            x: 70
            y: ribbon.visible ? 144 : 84
            width: sheet.width - 2 * x
            spacing: Theme.gap
        }

        Ribbon {
            id: ribbon
            visible: text !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            y: -66
            width: sheet.width - 110
        }

        CloseButton {
            id: close
            objectName: "CloseButton"
            visible: frame.closable
            x: sheet.width - 84
            y: -40
            onClicked: frame.closeClicked()
        }
    }

    Confetti {
        anchors.fill: parent
        running: frame.festive && frame.popup.presence === 1
    }
}
