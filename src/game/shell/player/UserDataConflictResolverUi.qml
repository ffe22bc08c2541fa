import QtQuick
import Game

UserDataConflictResolver {
    merge1Popup: Merge1PopupUi {}
    merge2Popup: Merge2PopupUi {}
}
