pragma Singleton
import QtQuick

// The game's colours, type and measures, in design units.
QtObject {
    readonly property color green: "#4db82a"
    readonly property color blue: "#2b92e8"
    readonly property color orange: "#ff8c1e"
    readonly property color red: "#e8443e"
    readonly property color purple: "#9d56dc"
    readonly property color gold: "#ffc22e"
    readonly property color wood: "#c07a3c"
    readonly property color disabled: "#a9a4b4"

    readonly property color paper: "#fff3d9"
    readonly property color sand: "#f5dcae"
    readonly property color night: "#b8281a3c"
    readonly property color scrim: "#b81c1230"

    readonly property color white: "#ffffff"
    readonly property color ink: "#57301a"
    readonly property color softInk: "#7d5232"
    readonly property color warningInk: "#b3261e"

    // The card's columns, B to O.
    readonly property var columnColors: ["#2f9bee", "#ee4540", "#a35be0", "#5cbf34", "#ff8c26"]

    readonly property int smallSize: 36
    readonly property int bodySize: 46
    readonly property int buttonSize: 58
    readonly property int titleSize: 72
    readonly property int hugeSize: 120

    readonly property int touchSize: 120
    readonly property int gap: 32

    // Made once: every text asks these as it is made, and a pattern written into a function is a new object each call.
    readonly property var cyrillicLetter: /[\u0400-\u04ff]/
    readonly property var chineseLetter: /[\u4e00-\u9fff]/

    // Quicksand has neither Cyrillic nor Chinese. The text decides, not the language: the language picker shows them all.
    function familyFor(text: string): string {
        return isChinese(text) ? "WenQuanYi Micro Hei" : cyrillicLetter.test(text) ? "Comfortaa" : "Quicksand";
    }

    // The Chinese font has no bold, and a made-up one clogs its strokes.
    function isChinese(text: string): bool {
        return chineseLetter.test(text);
    }

    // The outline for lettering that lies on `background`.
    function outlineOn(background: color): color {
        return Qt.darker(background, 2.6);
    }
}
