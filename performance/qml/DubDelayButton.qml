import QtQuick
import Tessarune.Ui

// "Dub Delay": yellow while the sweep runs, and then turned by the sweep's pitch in degrees, inside a red
// circle.
Item {
    id: button

    property bool on: false
    property real pitch: 0
    signal clicked()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + 16

    Item {
        anchors.fill: parent
        rotation: button.on ? button.pitch : 0

        Text {
            id: label
            objectName: "label"
            anchors.centerIn: parent
            text: "Dub Delay"
            font: Fonts.font("MarkerFelt-Thin", 16)
            color: button.on ? NamedColors.yellow : Qt.alpha(NamedColors.cyan, 0.7)
        }
        Rectangle {
            readonly property real diameter: Math.min(button.width, button.height)
            anchors.centerIn: parent
            width: diameter
            height: diameter
            radius: diameter / 2
            color: "transparent"
            border.color: NamedColors.red
            border.width: 1
        }
    }
    TapHandler {
        onTapped: button.clicked()
    }
}
