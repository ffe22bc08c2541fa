import QtQuick
import Sdk.Local

// Says that what bears it is not the real thing.
Rectangle {
    property alias term: label.term

    width: label.implicitWidth + 48
    height: 60
    radius: 16
    color: SystemLook.amber

    SystemText {
        id: label
        anchors.centerIn: parent
        term: "TEST_MARK"
        wrapMode: Text.NoWrap
        fontSizeMode: Text.FixedSize
        font.pixelSize: 34
    }
}
