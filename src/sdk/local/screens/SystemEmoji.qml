import QtQuick

Text {
    property int size: 120

    font.family: "Noto Color Emoji"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
