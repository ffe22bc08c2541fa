import Game

MineCollectionItemCompletePopup {
    id: root

    CollectionItemFrame {
        owner: root
        term: "HOUSING_ITEM_TITLE"
        cloth: "green"
        festive: true
        closable: false
        noteTerm: "HOUSING_ITEM_TEXT"
        buttonTerm: "HOUSING_ITEM_PLACE"
    }
}
