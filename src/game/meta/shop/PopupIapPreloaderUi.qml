import QtQuick
import Game

PopupIapPreloader {
    Scrim {}
    Spinner { anchors.centerIn: parent }
}
