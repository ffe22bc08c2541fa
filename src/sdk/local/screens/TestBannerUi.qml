import QtQuick
import Sdk.Local

TestBanner {
    id: banner
    anchors.horizontalCenter: parent.horizontalCenter
    y: atTop ? 0 : parent.height - height
    width: 1080
    height: 150
    visible: false

    ButtonBase {
        id: button
        objectName: "Visit"
        anchors.fill: parent
        onClicked: banner.Click()

        Rectangle { anchors.fill: parent; color: button.pressed ? Qt.darker(SystemLook.accent, 1.2) : SystemLook.accent }
        SystemEmoji { id: flower; x: 32; anchors.verticalCenter: parent.verticalCenter; size: 92; text: "🌻" }
        SystemText {
            id: brand
            anchors { left: flower.right; leftMargin: 28; right: mark.left; rightMargin: 20 }
            y: 14; height: 68
            horizontalAlignment: Text.AlignLeft
            term: "TEST_AD_BRAND"
            color: SystemLook.paper
            font.pixelSize: 50
        }
        SystemText {
            anchors { left: brand.left; right: brand.right; top: brand.bottom }
            height: 50
            horizontalAlignment: Text.AlignLeft
            term: "TEST_AD_SLOGAN"
            color: SystemLook.wash
            font.pixelSize: 36
        }
        TestMark {
            id: mark
            anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
            term: "TEST_AD_MARK"
        }
    }
}
