pragma Singleton
import QtQuick
import Engine.Ui

QtObject {
    readonly property color accent: "#0b6e6e"
    readonly property color wash: "#e3f3f1"
    readonly property color paper: "#ffffff"
    readonly property color ink: "#1f2d33"
    readonly property color softInk: "#52636b"
    readonly property color amber: "#ffc533"
    readonly property color scrim: "#b0101820"

    readonly property bool chinese: Translator.language.startsWith("zh")
    readonly property string family: chinese ? "WenQuanYi Micro Hei"
                                   : Translator.language.startsWith("ru") ? "Comfortaa" : "Quicksand"
}
