pragma ComponentBehavior: Bound
import QtQuick
import Tessarune.Engine
import Tessarune.Ui

// A small square picture of one library rhythm: a tap applies it to the selected channel. The rhythm last
// applied to the selected channel shows in orange, the others in gray.
Item {
    id: root
    objectName: "patternButton"

    required property NQAudioManager conductor
    property real size: 20
    property int patternIndex: 0
    // Rows of steps, 1 = on.
    property var pattern: []

    readonly property bool isCurrent: {
        const indexes = root.conductor.channelsPatternIndexs
        const channel = root.conductor.selectedChannel
        return channel >= 0 && channel < indexes.length && indexes[channel] === root.patternIndex
    }

    implicitWidth: root.size
    implicitHeight: root.size

    Column {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: 4
            Row {
                id: patternRow
                required property int index
                readonly property var steps: patternRow.index < root.pattern.length ? root.pattern[patternRow.index] : []
                width: root.width
                height: root.height / 4

                Repeater {
                    model: patternRow.steps.length
                    Rectangle {
                        required property int index
                        width: patternRow.width / patternRow.steps.length
                        height: patternRow.height
                        // Cells a fraction of a point wide keep their widths.
                        antialiasing: true
                        color: patternRow.steps[index] !== 1 ? "transparent"
                               : root.isCurrent ? NamedColors.orange : NamedColors.gray

                        // The outline is centred on the cell's edge, half of it inside.
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -1
                            antialiasing: true
                            color: "transparent"
                            border.width: 2
                            border.color: NamedColors.black
                        }
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.conductor.setChannelPattern(root.conductor.selectedChannel, root.patternIndex)
    }
}
