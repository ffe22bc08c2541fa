import QtQuick

// Scene 0: what the player sees while the game gets ready.
Item {
    objectName: "StartScene"
}
