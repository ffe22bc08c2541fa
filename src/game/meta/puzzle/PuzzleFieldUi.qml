pragma ComponentBehavior: Bound
import QtQuick
import Engine.Ui
import Game

PuzzleField {
    id: field

    pieceTemplate: PieceRemover {
        id: piece

        required property int number
        required property int side

        objectName: "Piece" + number
        x: number % side * width
        y: Math.floor(number / side) * height
        width: field.width / side
        height: field.height / side
        // A tall screen has room under the end of its fall.
        opacity: Math.min(1, (45 - rotation) / 12)
        onPressedDown: field.OnPointerDown(number)

        JigsawPiece {
            anchors.centerIn: parent
            columns: piece.side
            rows: piece.side
            number: piece.number
            cell: Qt.size(piece.width, piece.height)
            color: "#e0a566"
        }
    }

    puzzlePieceEffect: Art {
        z: 2
        width: 260
        height: width
        scale: 0.4
        name: "decor/glow"

        Sparkles { anchors.fill: parent; count: 8 }
    }
}
