import QtQuick

// Covers its parent with a larger or smaller grid of units: at `factor` 0.75, a parent 1080 wide is 1440 wide inside.
// Art in it is rasterised for that scale.
Item {
    property real factor: 1
    readonly property real restingScale: factor

    width: parent.width / factor
    height: parent.height / factor
    scale: factor
    transformOrigin: Item.TopLeft
}
