import QtQuick
import Engine.Ui
import Game

DauberLockedPopup {
    id: root

    DauberNotice {
        popup: root
        term: "DAUBER_LOCKED_TITLE"
        icon: root.sprite
        noteTerm: "DAUBER_CONDITION_NOTE"
        noteArgs: [root.level, root.worldTerm ? Tr.text(root.worldTerm) : "", root.cardsCount]
    }
}
