pragma ComponentBehavior: Bound
import QtQuick
import Tessarune.Engine

// The step editor: the selected channel's bars 0 and 1 on the first row, 2 and 3 on the second, each row
// between the plus buttons of its two bars. The two bars of a row share its width equally, the steps of a
// bar share the bar's width, and the rows share the height.
Item {
    id: root

    required property NQAudioManager conductor
    readonly property int channel: root.conductor.selectedChannel
    readonly property int barCount: root.conductor.steps.revision, root.conductor.steps.barCount(root.channel)

    readonly property real rowSpacing: 8
    readonly property real itemSpacing: 6
    readonly property real stepSpacing: 8
    // The space that follows bar 0 and bar 2.
    readonly property real barGap: 8
    readonly property real plusSide: 26

    implicitWidth: 600
    implicitHeight: 200

    Column {
        anchors.fill: parent
        spacing: root.rowSpacing

        Repeater {
            // Row 1 holds bars 0 and 1, row 2 every bar after them.
            model: [[0, 1], [2, 3]]

            Row {
                id: seqRow
                required property var modelData
                readonly property int firstBar: seqRow.modelData[0]
                readonly property int lastBar: seqRow.modelData[1]
                readonly property int bars: seqRow.firstBar === 0 ? Math.min(2, root.barCount) : Math.max(0, root.barCount - 2)
                // plus, bar, gap, bar, plus: the items and the spaces between them.
                readonly property real barWidth: {
                    const items = 2 + seqRow.bars + (seqRow.bars > 1 ? 1 : 0)
                    const fixed = 2 * root.plusSide + (items - 1) * root.itemSpacing + (seqRow.bars > 1 ? root.barGap : 0)
                    return Math.max(0, (root.width - fixed) / Math.max(1, seqRow.bars))
                }
                width: root.width
                height: (root.height - root.rowSpacing) / 2
                spacing: root.itemSpacing

                ChangeSeqBarButton {
                    conductor: root.conductor
                    barIndex: seqRow.firstBar
                    anchors.verticalCenter: parent.verticalCenter
                }

                Repeater {
                    model: seqRow.bars

                    Item {
                        id: bar
                        required property int index
                        readonly property int barIndex: seqRow.firstBar + index
                        readonly property int steps: root.conductor.steps.revision,
                            root.conductor.steps.stepCount(root.channel, bar.barIndex)
                        // Bar 0 and bar 2 carry the gap after them (and the spacing around it).
                        width: seqRow.barWidth + (bar.index === 0 && seqRow.bars > 1 ? root.barGap + root.itemSpacing : 0)
                        height: seqRow.height

                        Row {
                            height: parent.height
                            spacing: root.stepSpacing

                            Repeater {
                                model: bar.steps
                                OneRyhtemButon {
                                    id: cell
                                    readonly property StepState stepState: root.conductor.steps.cell(root.channel, bar.barIndex, cell.index)
                                    conductor: root.conductor
                                    row: bar.barIndex
                                    isOn: cell.stepState !== null && cell.stepState.on
                                    width: (seqRow.barWidth - root.stepSpacing * (bar.steps - 1)) / Math.max(1, bar.steps)
                                    height: bar.height
                                }
                            }
                        }
                    }
                }

                ChangeSeqBarButton {
                    conductor: root.conductor
                    barIndex: seqRow.lastBar
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
