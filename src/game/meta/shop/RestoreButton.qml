import Game

Button {
    objectName: "RestorePurchasesButton"
    height: Theme.touchSize
    color: Theme.blue
    textSize: Theme.bodySize
    term: "OPTIONS_RESTORE"
}
