pragma ComponentBehavior: Bound
import QtQuick
import Sdk.Local

TestReview {
    id: review

    property int stars: 0

    anchors.fill: parent
    visible: false
    onVisibleChanged: stars = 0

    SystemSheet {
        title: "TEST_REVIEW_TITLE"

        SheetNote { emoji: "💬"; term: "TEST_REVIEW_TEXT" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 24

            Repeater {
                model: 5

                ButtonBase {
                    id: star

                    required property int index

                    objectName: "Star"
                    width: 170; height: 150
                    onClicked: review.stars = index + 1

                    Art {
                        anchors.centerIn: parent
                        width: star.index < review.stars && !star.pressed ? 140 : 112
                        height: width
                        name: "items/star"
                        tint: star.index < review.stars ? "transparent" : "#bcc9cd"
                    }
                }
            }
        }
        SystemButton {
            objectName: "Submit"
            term: "TEST_REVIEW_SUBMIT"
            primary: true
            interactable: review.stars > 0
            onClicked: review.Close()
        }
        SystemButton { objectName: "NotNow"; term: "TEST_REVIEW_NOT_NOW"; onClicked: review.Close() }
    }
}
