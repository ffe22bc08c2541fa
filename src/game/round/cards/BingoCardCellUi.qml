import QtQuick
import Engine.Ui
import Game

// There may be a hundred of these at once, so each drawing serves several states, and one animation serves all.
BingoCardCell {
    id: cell

    property int dauberValue
    property string dauber
    readonly property bool onBarrel: capped && dauberValue === 1
    // Runs from 1 to 0 after a daub, and from -1 after a tap that came too early.
    property real kick

    width: 184
    height: 184
    z: kick > 0 ? 1 : 0

    onStruck: { settle.from = 1; settle.restart(); }
    onRefused: { settle.from = -1; settle.restart(); }
    // A pulse that runs to its end would go on where it stands.
    onGlowLit: {
        pulse.alwaysRunToEnd = false;
        pulse.stop();
        mark.scale = 1;
        pulse.alwaysRunToEnd = true;
        pulse.start();
    }

    NumberAnimation { id: settle; target: cell; property: "kick"; to: 0; duration: 320 }

    Art {
        x: 3
        y: 1
        width: 178
        height: 178
        visible: name !== ""
        name: cell.complete || cell.holdsBingo ? "card/bingo"
            : !cell.capped ? "" : cell.dauberValue === 1 ? "card/barrel" : cell.dauberValue === 2 ? "card/stamp" : cell.dauber
        opacity: cell.holdsBingo && !cell.complete && (cell.dauberValue === 1 || cell.dauberValue === 2) ? 0.5 : 1
        scale: cell.kick > 0 ? 1 + 0.7 * cell.kick * cell.kick * Math.cos((1 - cell.kick) * 5) : 1
    }

    Art {
        id: mark
        objectName: "Glow"
        width: 184
        height: 180
        visible: name !== ""
        name: cell.highlighted ? "card/highlight" : cell.lastForBingo ? "card/last" : ""

        SequentialAnimation on scale {
            id: pulse
            running: cell.highlighted
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 1.12; duration: 380; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 380; easing.type: Easing.InOutSine }
        }
    }

    Art {
        x: 98
        y: 94
        width: 88
        height: 88
        visible: name !== ""
        name: cell.boosterArt
        scale: 1 + Math.max(0, cell.kick)
    }

    OutlinedText {
        x: (cell.boosterArt ? -8 : 0) + (cell.kick < 0 ? 14 * cell.kick * Math.sin(cell.kick * 19) : 0)
        y: cell.boosterArt ? -16 : 0
        width: 184
        height: 178
        visible: !cell.complete && (!cell.capped || cell.onBarrel)
        text: cell.number
        fixedDigits: cell.dauberValue > 0
        color: Theme.ink
        font { family: "Quicksand"; bold: true; pixelSize: cell.onBarrel ? 84 : 112 }
    }
}
