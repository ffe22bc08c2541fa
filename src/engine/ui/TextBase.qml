import QtQuick
import Engine.Ui

// A centred text that wraps and shrinks to fit the size it is given. It shows either `text`, or the translation of
// `term` with `args` in the places of {0}, {1} and so on.
Text {
    property string term
    property var args: []

    text: term ? Translator.Translate(Translator.language, term, args) : ""
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    // Without a line limit, a text that has no height of its own shrinks to one line instead of wrapping.
    maximumLineCount: 1000
    minimumPixelSize: 16
    font.pixelSize: 48
}
