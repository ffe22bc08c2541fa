import QtQuick
import Game

// A number that counts: a balance, a score, a clock.
Title {
    fixedDigits: true
    font.pixelSize: Theme.buttonSize
}
