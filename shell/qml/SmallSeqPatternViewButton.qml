pragma ComponentBehavior: Bound
import QtQuick
import Tessarune.Engine

// The gate channel's four bars in miniature, one row each, with the step editor's play-head light.
Item {
    id: root

    required property NQAudioManager conductor
    readonly property int gateChannel: 6

    Column {
        anchors.fill: parent
        spacing: 2

        Repeater {
            model: 4
            Row {
                id: miniBar
                required property int index
                readonly property int steps: root.conductor.steps.revision, root.conductor.steps.stepCount(root.gateChannel, index)
                width: root.width
                height: (root.height - 3 * 2) / 4
                spacing: 2

                Repeater {
                    model: miniBar.steps
                    OneRyhtemViewForSmallShowSeqButton {
                        id: miniCell
                        readonly property StepState stepState: root.conductor.steps.cell(root.gateChannel, miniBar.index, miniCell.index)
                        conductor: root.conductor
                        row: miniBar.index
                        isOn: miniCell.stepState !== null && miniCell.stepState.on
                        width: (miniBar.width - 2 * (miniBar.steps - 1)) / Math.max(1, miniBar.steps)
                        height: miniBar.height
                    }
                }
            }
        }
    }
}
