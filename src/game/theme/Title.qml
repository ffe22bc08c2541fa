import QtQuick
import Engine.Ui
import Game

// Outlined lettering for headings, captions and anything that lies on colour or on a picture. Like a Label it shows
// either `text` or the translation of `term`.
OutlinedText {
    property string term
    property var args: []

    text: term ? Translator.Translate(Translator.language, term, args) : ""
    color: Theme.white
    outlineColor: Theme.ink
    font.family: Theme.familyFor(text)
    font.bold: !Theme.isChinese(text)
    font.pixelSize: Theme.titleSize
    font.letterSpacing: 1.5
}
