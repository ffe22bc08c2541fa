import QtQuick
import Engine.Ui
import Game

// A button with, from left to right and each optional: an icon, a caption (over a smaller note), and a price.
ButtonBase {
    id: control

    property color color: Theme.green
    property alias term: caption.term
    property alias args: caption.args
    property alias text: caption.text
    // False shrinks a caption that does not fit instead of breaking it.
    property alias wraps: caption.wraps
    property string note
    property int textSize: Theme.buttonSize
    property string icon
    property string price
    // Empty for a price in real money.
    property string priceIcon: "items/coin"
    // Where the letters of the caption and of the note end, from the button's left edge: for a pointer that must not
    // hide them, in any language.
    readonly property real captionEnd: words.endOf(caption)
    readonly property real noteEnd: footnote.visible ? words.endOf(footnote) : 0

    implicitWidth: 520
    implicitHeight: 150

    ButtonFace {
        id: face
        button: control
        color: control.color
        radius: Math.min(control.height * 0.38, 60)

        Row {
            id: row

            readonly property real room: control.width - 52 - (lead.visible ? lead.width + spacing : 0)
                                         - (tag.visible ? tag.width + spacing : 0)

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 3
            height: parent.height - 16
            spacing: 12

            Art {
                id: lead
                visible: name !== ""
                name: control.icon
                width: row.height * 0.76
                height: row.height
            }

            Column {
                id: words

                // A line shrinks to fit, about its middle.
                function endOf(line: Title): real {
                    if (line.implicitWidth <= 0)
                        return row.x + x + width / 2
                    const fit = Math.min(1, line.width / line.implicitWidth, line.height / line.implicitHeight)
                    return row.x + x + (width + line.implicitWidth * fit) / 2
                }

                visible: caption.text !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.max(caption.implicitWidth, footnote.implicitWidth), row.room)
                spacing: -10

                Title {
                    id: caption
                    width: parent.width
                    height: footnote.visible ? row.height * 0.64 : row.height
                    font.pixelSize: control.textSize
                    outlineColor: face.outlineColor
                }

                Title {
                    id: footnote
                    visible: text !== ""
                    width: parent.width
                    height: row.height * 0.4
                    text: control.note
                    font.pixelSize: Theme.smallSize
                    outlineColor: face.outlineColor
                }
            }

            Row {
                id: tag
                visible: control.price !== ""

                Art {
                    visible: name !== ""
                    name: control.priceIcon
                    width: row.height * 0.6
                    height: row.height
                }

                Title {
                    width: Math.min(implicitWidth, control.width - (control.priceIcon ? 52 + row.height * 0.6 : 52))
                    height: row.height
                    text: control.price
                    font.pixelSize: control.textSize
                    outlineColor: face.outlineColor
                }
            }
        }
    }
}
