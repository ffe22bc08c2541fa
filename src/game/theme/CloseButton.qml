import QtQuick
import Game

RoundButton {
    color: Theme.red
    icon: "icons/close"
}
