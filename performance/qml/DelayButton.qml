import QtQuick
import Tessarune.Ui

// A delay-time or feedback button: its label in a 60 x 30 frame, outlined in `selectedColor` while
// selected and cyan otherwise.
Item {
    id: button

    property string text
    property bool selected: false
    property color selectedColor: NamedColors.red
    signal clicked()

    implicitWidth: 60
    implicitHeight: 30

    Text {
        anchors.centerIn: parent
        text: button.text
        font: Fonts.font("MarkerFelt-Thin", 16)
        color: NamedColors.cyan
        opacity: 0.5
    }
    Rectangle {
        objectName: "outline"
        anchors.fill: parent
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: button.selected ? button.selectedColor : NamedColors.cyan
    }
    TapHandler {
        onTapped: button.clicked()
    }
}
