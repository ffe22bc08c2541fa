import QtQuick
import Game

// The two answers of a merge popup, one above the other: the suggested one first and larger.
Column {
    id: choices

    property string firstTerm
    property string firstName
    property string secondTerm
    property string secondName

    signal firstClicked
    signal secondClicked

    spacing: Theme.gap

    Button {
        objectName: choices.firstName
        width: choices.width
        height: 170
        term: choices.firstTerm
        onClicked: choices.firstClicked()
    }

    Button {
        objectName: choices.secondName
        width: choices.width
        color: Theme.orange
        term: choices.secondTerm
        onClicked: choices.secondClicked()
    }
}
