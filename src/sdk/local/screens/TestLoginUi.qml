import QtQuick
import Sdk.Local

TestLogin {
    id: login
    anchors.fill: parent
    visible: false

    SystemSheet {
        title: "TEST_LOGIN_TITLE"

        SheetNote { emoji: "👋"; term: "TEST_LOGIN_TEXT" }
        SystemButton {
            objectName: "LogIn"
            term: "TEST_LOGIN_CONTINUE"; args: [login.firstName]
            primary: true
            onClicked: login.LogIn()
        }
        SystemButton { objectName: "Cancel"; term: "TEST_CANCEL"; onClicked: login.Cancel() }
    }
}
