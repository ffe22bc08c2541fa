import Engine.Ui

// A ticket that rises from the cell on which it lay.
Art {
    width: 90
    height: 90
    detail: 2.5
}
