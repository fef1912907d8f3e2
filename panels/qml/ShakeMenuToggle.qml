import QtQuick
import Tessarune.Ui

// One shake action of the shake menu: yellow while on, cyan at 0.7 while off, with a red circle over it.
// It reports a tap; its owner flips the engine's flag.
Item {
    id: root

    property string text
    property bool isOn: false

    signal flipped()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "label"
        anchors.fill: parent
        topPadding: 8
        bottomPadding: 8
        text: root.text
        color: root.isOn ? NamedColors.yellow : NamedColors.cyan
        opacity: root.isOn ? 1 : 0.7
        font: Fonts.font("MarkerFelt-Thin", 24)
    }

    // The largest circle that fits the label, centred on it.
    Rectangle {
        objectName: "circle"
        readonly property real side: Math.min(root.width, root.height)
        anchors.centerIn: parent
        width: side
        height: side
        radius: side / 2
        color: "transparent"
        border.color: NamedColors.red
        border.width: 1
    }

    TapHandler {
        onTapped: root.flipped()
    }
}
