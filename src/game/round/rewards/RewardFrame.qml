import QtQuick
import Game

// A wide popup frame that stands clear of the counters above it.
PopupFrame {
    id: frame

    readonly property BannerInsets insets: BannerInsets {}

    panelWidth: 1000
    spacing: 26
    closable: false

    Binding {
        target: frame.panel.anchors
        property: "verticalCenterOffset"
        value: 40 + (frame.insets.topOffset - frame.insets.bottomOffset) / 2
    }
}
