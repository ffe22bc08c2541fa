import QtQuick

// Scene 1: the menu, the round and everything else that lasts for the rest of the run.
Item {
    objectName: "MainScene"
}
