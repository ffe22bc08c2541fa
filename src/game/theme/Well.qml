import QtQuick
import Game

// A hollow in a panel that sets a group of things apart.
Slab {
    color: Theme.sand
    radius: 40
    outline: 0
    relief: -0.25
}
