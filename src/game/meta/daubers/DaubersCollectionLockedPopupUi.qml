import QtQuick
import Game

DaubersCollectionLockedPopup {
    id: root

    DauberNotice {
        popup: root
        term: "DAUBERS_TITLE"
        icon: "items/dauber"
        noteTerm: "COLLECTION_LOCKED_NOTE"
        noteArgs: [root.level]
    }
}
