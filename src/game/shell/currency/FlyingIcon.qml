import Engine.Ui

// One of the icons that fly into a counter. It doubles in size on its way.
Art {
    width: 76
    height: 76
    detail: 2
}
