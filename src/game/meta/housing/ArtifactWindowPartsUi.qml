import Game

MineCollectionItemPopup {
    id: root

    CollectionItemFrame {
        owner: root
        term: "HOUSING_PART_TITLE"
        cloth: "blue"
        noteTerm: "HOUSING_PART_TEXT"
        buttonTerm: "BTN_CONTINUE"
    }
}
