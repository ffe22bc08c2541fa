import QtQuick
import Engine.Ui
import Game

// Running text on paper. Give it a width and it wraps; give it a height too and it shrinks to fit.
TextBase {
    color: Theme.ink
    font.family: Theme.familyFor(text)
    font.bold: !Theme.isChinese(text)
    font.pixelSize: Theme.bodySize
}
