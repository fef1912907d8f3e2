import QtQuick
import Tessarune.Ui

// The red rounded outline that marks the groove library's target slot, laid over a button.
Rectangle {
    property bool shown: false

    objectName: "slotOutline"

    anchors.fill: parent
    radius: 8
    color: "transparent"
    border.color: NamedColors.red
    border.width: shown ? 2 : 0
}
