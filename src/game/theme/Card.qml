import QtQuick
import Game

// A raised tile or row on a panel: a product, a setting, an item of a collection.
Slab {
    color: "#ffe4ac"
    radius: 40
    depth: 10
    outline: 3
    relief: 0.7
}
