import QtQuick
import Sdk.Local

TextBase {
    color: SystemLook.ink
    font.family: SystemLook.family
    font.bold: !SystemLook.chinese
    font.pixelSize: 44
}
