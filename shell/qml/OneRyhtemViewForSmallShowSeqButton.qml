import QtQuick
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// One cell of the gate channel's miniature: yellow when on, red under the play-head; it takes no taps.
Item {
    id: root
    objectName: "miniCell"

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
        color: NamedColors.black
        opacity: 0.2
    }
    // Its cells are a few points high, at fractions of a point: antialiased, their thin outlines show as thin.
    Rectangle {
        anchors.fill: parent
        antialiasing: true
        color: root.isOn ? Qt.rgba(NamedColors.yellow.r, NamedColors.yellow.g, NamedColors.yellow.b, 0.7) : "transparent"
        border.width: 0.5
        border.color: root.isOn ? NamedColors.black : NamedColors.cyan
    }
    Rectangle {
        objectName: "playHeadLight"
        anchors.fill: parent
        visible: root.isActive
        color: NamedColors.red
    }
}
