import QtQuick
import Sdk.Local

TestConsent {
    id: form
    anchors.fill: parent
    visible: false

    SystemSheet {
        title: "TEST_CONSENT_TITLE"

        SheetNote { emoji: "🔒"; term: "TEST_CONSENT_TEXT" }
        SystemButton { objectName: "Accept"; term: "TEST_CONSENT_ACCEPT"; primary: true; onClicked: form.Accept() }
        SystemButton { objectName: "Decline"; term: "TEST_CONSENT_DECLINE"; onClicked: form.Decline() }
    }
}
