import QtQuick
import Engine.Ui
import Game

MapGate {
    id: gate

    // From 0 when shut to 1 when open.
    property real swing

    component Leaf: Art {
        y: -height
        name: "map/gate-door"
    }

    states: [
        State { name: "GatesClosed" },
        State { name: "GatesOpening"; PropertyChanges { gate.swing: 1 } },
        State { name: "GatesOpened"; PropertyChanges { gate.swing: 1 } }
    ]

    transitions: Transition {
        to: "GatesOpening"

        SequentialAnimation {
            PauseAnimation { duration: 350 }
            NumberAnimation { property: "swing"; duration: 1000; easing.type: Easing.InOutBack }
        }
    }

    Item {
        objectName: gate.state

        Leaf { transform: Scale { origin.x: 112; xScale: 1 - 0.78 * gate.swing } }
        Leaf { transform: [Scale { origin.x: 112; xScale: 1 - 0.78 * gate.swing }, Scale { xScale: -1 }] }
    }

    Art { x: -200; y: -330; name: "map/gate-arch" }
    Starburst { y: -130; running: gate.state === "GatesOpening" }
}
