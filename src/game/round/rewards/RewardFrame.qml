import QtQuick
import Game

// A wide popup frame that stands clear of the counters above it.
PopupFrame {
    id: frame

    readonly property BannerInsets insets: BannerInsets {}
    // How much the column will yet grow at its foot. The panel stands where it will stand then, so that it grows
    // downwards and what it holds stays in its place.
    property real growth

    panelWidth: 1000
    spacing: 26
    closable: false

    Binding {
        target: frame.panel.anchors
        property: "verticalCenterOffset"
        value: 40 + (frame.insets.topOffset - frame.insets.bottomOffset - frame.growth) / 2
    }
}
