pragma ComponentBehavior: Bound
import QtQuick
import Sdk.Local

// An ad for a seed shop that does not exist. Its flower bed comes up as the ad plays.
TestAd {
    id: ad

    readonly property bool watched: secondsLeft === 0
    property bool visited: false

    anchors.fill: parent
    visible: false
    onVisibleChanged: visited = false

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0a4650" }
            GradientStop { position: 1; color: "#0f7a68" }
        }
    }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Rectangle { width: parent.width; height: 16; color: "#30ffffff" }
    Rectangle { width: parent.width * ad.progress; height: 16; color: SystemLook.amber }

    TestMark { x: 48; anchors.verticalCenter: close.verticalCenter; term: "TEST_AD_MARK" }
    ButtonBase {
        id: close
        objectName: "Close"
        anchors { top: parent.top; right: parent.right; margins: 44 }
        width: 132; height: 132
        onClicked: ad.Close()

        Rectangle { anchors.fill: parent; radius: width / 2; color: close.pressed ? "#70ffffff" : "#38ffffff" }
        Rectangle { anchors.centerIn: parent; width: 68; height: 11; radius: 5; rotation: 45; antialiasing: true }
        Rectangle { anchors.centerIn: parent; width: 68; height: 11; radius: 5; rotation: -45; antialiasing: true }
    }

    Rectangle {
        id: poster
        anchors { centerIn: parent; verticalCenterOffset: -90 }
        width: 920; height: 1180; radius: 64
        color: "#fffaea"

        Rectangle {
            id: garden
            x: 40; y: 40; width: parent.width - 2 * x; height: 640; radius: 40
            gradient: Gradient {
                GradientStop { position: 0; color: "#9fdcf7" }
                GradientStop { position: 0.79; color: "#e9f8ee" }
                GradientStop { position: 0.8; color: "#8fd062" }
                GradientStop { position: 1; color: "#5aa83f" }
            }

            SystemEmoji { x: 590; y: 40; size: 160; text: "🌞" }
            SystemEmoji { x: 90; y: 70; size: 130; text: "☁️" }
            SystemEmoji { x: 330; y: 200; size: 80; text: "🦋"; visible: ad.watched }
            Repeater {
                model: ["🌷", "🌻", "🌹", "🌻", "🌷"]

                SystemEmoji {
                    required property string modelData
                    required property int index
                    readonly property bool grown: ad.progress >= (index + 1) / 6

                    x: 108 + index * 156 - width / 2
                    y: 590 - height
                    size: !grown ? 80 : index % 2 ? 200 : 140
                    text: grown ? modelData : "🌱"
                }
            }
        }
        Column {
            anchors { top: garden.bottom; topMargin: 44; horizontalCenter: parent.horizontalCenter }
            width: 780

            SystemText { width: parent.width; height: 130; term: "TEST_AD_BRAND"; font.pixelSize: 96 }
            SystemText {
                width: parent.width; height: 120
                term: ad.visited ? "TEST_AD_VISITED" : "TEST_AD_SLOGAN"
                color: SystemLook.softInk
                font.pixelSize: 48
            }
            Item { width: 1; height: 24 }
            SystemButton {
                objectName: "Visit"
                term: "TEST_AD_VISIT"
                onClicked: { ad.visited = true; ad.Click(); }
            }
        }
    }

    Column {
        anchors { top: poster.bottom; topMargin: 48; horizontalCenter: parent.horizontalCenter }
        width: 780
        spacing: 16

        SystemText {
            visible: ad.rewarded
            width: parent.width; height: 90
            term: ad.watched ? "TEST_AD_REWARD_EARNED" : "TEST_AD_REWARD_IN"; args: [ad.secondsLeft]
            color: ad.watched ? SystemLook.amber : SystemLook.paper
            font.pixelSize: 60
        }
        SystemText {
            visible: ad.rewarded && !ad.watched
            width: parent.width; height: 110
            term: "TEST_AD_NO_REWARD_IF_CLOSED"
            color: SystemLook.paper
            font.pixelSize: 40
        }
        SystemButton {
            objectName: "Continue"
            visible: ad.watched
            term: "TEST_AD_CONTINUE"
            color: SystemLook.paper
            onClicked: ad.Close()
        }
    }
}
