import QtQuick
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// One step cell of the step editor: a tap sets or clears the step; the cell under the play-head glows red.
// It takes the size its row gives it.
Item {
    id: root
    objectName: "stepCell"

    required property NQAudioManager conductor
    property int row: 0
    // The step within the bar; as a delegate of a row of steps, the row's index.
    required property int index
    property bool isOn: false
    readonly property bool isActive: highlight.isActive

    StepHighlight {
        id: highlight
        engine: root.conductor
        row: root.row
        index: root.index
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: NamedColors.black
        opacity: 0.2
    }

    // A stroke is centred on the shape's edge.
    Rectangle {
        readonly property real lineWidth: root.isOn ? 4 : 2
        anchors.fill: parent
        anchors.margins: -lineWidth / 2
        radius: 8 + lineWidth / 2
        color: "transparent"
        border.width: lineWidth
        border.color: root.isOn ? NamedColors.yellow : NamedColors.cyan
    }

    Item {
        objectName: "playHeadLight"
        anchors.fill: parent
        visible: root.isActive
        Glow { anchors.fill: parent; color: NamedColors.red; cornerRadius: 12 }
        Rectangle { anchors.fill: parent; radius: 12; color: NamedColors.black }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: ScreenActions.stepTap(root.conductor, root.row, root.index, root.isOn)
    }
}
