pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessarune.Engine

// The step editor: the selected channel's bars 0 and 1 on the first row, 2 and 3 on the second, each row
// between the plus buttons of its two bars.
Item {
    id: root

    required property NQAudioManager conductor
    readonly property int channel: root.conductor.selectedChannel
    readonly property int barCount: root.conductor.patternsRevision, root.conductor.channelBarCount(root.channel)

    implicitWidth: 600
    implicitHeight: 200

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Repeater {
            // Row 1 holds bars 0 and 1, row 2 every bar after them.
            model: [[0, 1], [2, 3]]

            RowLayout {
                id: seqRow
                required property var modelData
                readonly property int firstBar: seqRow.modelData[0]
                readonly property int lastBar: seqRow.modelData[1]
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 6

                ChangeSeqBarButton {
                    conductor: root.conductor
                    barIndex: seqRow.firstBar
                    Layout.alignment: Qt.AlignVCenter
                }

                Repeater {
                    model: seqRow.firstBar === 0 ? Math.min(2, root.barCount) : Math.max(0, root.barCount - 2)

                    RowLayout {
                        id: bar
                        required property int index
                        readonly property int barIndex: seqRow.firstBar + index
                        readonly property int steps: root.conductor.patternsRevision,
                            root.conductor.stepCount(root.channel, bar.barIndex)
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        // Bar 0 and bar 2 are followed by 8 points of space.
                        Layout.rightMargin: bar.barIndex === 0 || bar.barIndex === 2 ? 8 + 6 : 0
                        spacing: 8

                        Repeater {
                            model: bar.steps
                            OneRyhtemButon {
                                conductor: root.conductor
                                row: bar.barIndex
                                isOn: root.conductor.patternsRevision,
                                    root.conductor.step(root.channel, bar.barIndex, index) === 1
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                }

                ChangeSeqBarButton {
                    conductor: root.conductor
                    barIndex: seqRow.lastBar
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }
    }
}
