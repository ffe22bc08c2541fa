import QtQuick
import Game

DeveloperButtons {
    id: developer

    component Tool: Button {
        width: 300
        height: 96
        color: Theme.wood
        textSize: Theme.smallSize
    }

    objectName: "DeveloperButtons"
    width: grid.width
    height: grid.height

    Grid {
        id: grid
        columns: 2
        spacing: 12

        Tool {
            objectName: "AutoplayButton"
            text: developer.autoplay ? "AutoPlay ON" : "AutoPlay OFF"
            onClicked: developer.OnAutoplayPressed()
        }

        Tool { objectName: "GetItemButton"; text: "Get item"; onClicked: developer.OnGetItemPressed() }
        Tool { objectName: "GetTicketsButton"; text: "Get tickets"; onClicked: developer.OnGetTicketsPressed() }
        Tool { objectName: "ConsumeButton"; text: "Consume IAPs"; onClicked: developer.OnConsumeIAPsPressed() }
        Tool { objectName: "MediationButton"; text: "Ad debugger"; onClicked: developer.MediationDebug() }
        Tool { objectName: "ClearDataButton"; text: "Clear data"; onClicked: developer.OnClearDataClick() }
    }
}
